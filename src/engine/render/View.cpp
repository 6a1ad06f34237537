/*
 * Collects what one camera draws. Aim derives six planes from the camera's matrices; AddMesh and
 * AddShadow pass bounding spheres to Sees and drop those wholly outside one plane. Instances of
 * one mesh share a batch, found again through an index map. Aim leaves the lists alone, so a view
 * in use again needs Clear first.
 */
#include "engine/render/View.h"

#include "engine/render/Speck.h"

namespace Vorlen::inline Engine {

Surface Surface::Of(const Material& material) {
    return {material.GetColor("_Color"), material.GetColor("_TeamColor").WithAlpha(material.GetFloat("_HeatValue", 1)),
            material.GetShader() == Shader::Lit};
}

void View::Aim(const Matrix4& cameraToWorld, const Matrix4& projection) {
    viewProjection = projection * glm::inverse(cameraToWorld);
    eye = Vector3(cameraToWorld[3]);
    right = Vector3(cameraToWorld[0]);
    up = Vector3(cameraToWorld[1]);
    lighting = {};
    fog = {};
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Inside means -w <= x, y, z <= w. Side 0 keeps w - x >= 0 and side 1 w + x >= 0; sides 2
        // and 3 do so for y, 4 and 5 for z.
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.0f : -1.0f);
        // A normal of length 1 makes the plane give distances in world units, which Sees compares
        // with a radius.
        planes[side] = plane / glm::length(Vector3(plane));
    }
}

void View::Clear() {
    solids.clear();
    markers.clear();
    solidIndices.clear();
    markerIndices.clear();
    for (DrawList* list : {&shadows, &smoke, &glows}) list->Clear();
}

bool View::Sees(Vector3 center, float radius) const {
    for (const Vector4& plane : planes) {
        if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) return false;
    }
    return true;
}

void View::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Matrix4& model, const Surface& surface) {
    const auto squaredScale = [&](int axis) { return glm::dot(model[axis], model[axis]); };
    const float scale = std::sqrt(std::max({squaredScale(0), squaredScale(1), squaredScale(2)}));
    if (scale == 0 || !Sees(Vector3(model * Vector4(mesh->Center(), 1)), mesh->Radius() * scale)) return;

    std::vector<MeshBatch>& batches = surface.lit ? solids : markers;
    // The index is that of the batch about to be added: with two batches there, a new mesh gets 2.
    // The batch shares ownership of the mesh, so the key's address can't be reused before Clear.
    const auto [entry, isNew] = (surface.lit ? solidIndices : markerIndices).try_emplace(mesh.get(), batches.size());
    if (isNew) batches.push_back({mesh});
    batches[entry->second].instances.push_back({glm::mat4x3(model), surface.color, surface.teamAndHeat});
}

void View::AddShadow(Vector3 center, Vector3 halfWidth, Vector3 halfDepth, Color color) {
    if (!Sees(center, glm::length(halfWidth + halfDepth))) return;
    constexpr float Lift = 0.06f;  // Clear of the ground, even where the depth buffer is coarse.
    center.y += Lift;
    AddSpeck(shadows, SpeckStyle(false), Speck::Shadow, center, halfWidth, halfDepth, color);
}

}  // namespace Vorlen::inline Engine
