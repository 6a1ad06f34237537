/*
 * Places copies of a mesh by repeatable noise, then adds those in sight to each view, with a soft
 * patch of shadow laid along the ground. `AddTo` has `Strew` place them the first time the quality
 * level allows, and reuses them from then on.
 */
#include "engine/render/Scatter.h"

#include "engine/render/Noise.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Scatter);

void Scatter::AddTo(View& view) {
    if (Screen::QualityLevel() < fromQualityLevel) return;
    // An empty list counts as placed, so a scatter without a hit is not tried again. Without a
    // mesh the list stays empty, and the loop below never touches the null mesh.
    if (!copies) Strew();
    for (const Copy& copy : *copies) {
        const Vector3 foot(copy.model[3]);
        // The foot is the mesh's origin, not its center. Twice the radius reaches every vertex as
        // long as the origin lies within the mesh's own sphere.
        if (!view.Sees(foot, (2 * mesh->Radius() + shadowSize) * copy.scale)) continue;
        view.AddMesh(mesh, copy.model, {copy.tint});
        if (shadowSize == 0) continue;

        const Vector3 middle = foot + view.lighting.ShadowShift(shadowHeight * copy.scale);
        const auto ground = [&](Vector3 point) {
            return Vector3(point.x, terrain->HeightAt({point.x, point.z}), point.z);
        };
        const auto slope = [&](Vector3 axis) {
            const Vector3 reach = axis * (shadowSize * copy.scale / 2);
            // Half the shadow's width, tilted with the ground. A reach of 2 with heights of 3 and
            // 1 at its ends gives (4, 2, 0) / 2 = (2, 1, 0) along x.
            return (ground(middle + reach) - ground(middle - reach)) / 2.0f;
        };
        // On a hill the facets stand a little above the smooth heights.
        const Vector3 center = ground(middle);
        // The lift shrinks near height 0: ground at 0.1 is raised by 0.1, ground at 5 by 0.25.
        view.AddShadow(center + Axis::Up * std::min(center.y, 0.25f), slope(Axis::Right), slope(Axis::Forward),
                       shadowColor);
    }
}

void Scatter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("terrain", terrain);
    fields.Required("mesh", mesh);
    fields.Required("area", area);
    fields.Add("keepClear", keepClear);
    fields.Required("tries", tries);
    fields.Add("seed", seed);
    fields.Add("groveSize", groveSize);
    fields.Add("coverage", coverage);
    fields.Add("scale", scale);
    fields.Add("tints", tints);
    fields.Add("shadowSize", shadowSize);
    fields.Add("shadowHeight", shadowHeight);
    fields.Add("shadowColor", shadowColor);
    fields.Add("fromQualityLevel", fromQualityLevel);
}

void Scatter::Strew() {
    copies.emplace();
    for (int index = 0; mesh && index < tries; ++index) {
        // Each purpose has its own row of noise, so place, size, turn and tint do not depend on
        // each other. More tries add copies without moving the earlier ones.
        const auto roll = [&](int purpose) { return Noise::At(index, purpose, seed); };
        const Vector2 point = area.Min() + area.Size() * Vector2(roll(0), roll(1));
        if (keepClear.Contains(point) || terrain->WearAt(point) > 0.2f) continue;
        // Neighbouring points get similar noise, so copies stand or fall together in patches on
        // the scale of `groveSize`.
        if (Noise::Smooth(point / groveSize, seed) > coverage) continue;

        const float size = Lerp(scale.x, scale.y, roll(2));
        Matrix4 model(glm::mat3_cast(Rotation::Yaw(roll(3) * 360)) * size);
        model[3] = {point.x, terrain->HeightAt(point), point.y, 1};
        copies->push_back({model, tints.Evaluate(roll(4)), size});
    }
}

}  // namespace Vorlen::inline Engine
