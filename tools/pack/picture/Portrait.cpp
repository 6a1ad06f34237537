/*
 * Draws a template's meshes on the processor. `Portrait::Draw` dresses the template for its side,
 * has `Frame` gather a view through the template's camera or through one fitted to its meshes, and
 * fills the triangles at twice the size. Solids come first and leave their depths, against which
 * the shadows are then tested. The result is halved to smooth its edges and outlined if asked.
 */
#include "pack/picture/Portrait.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"
#include "engine/render/View.h"
#include "meta/Art/PickMaterialByFaction.h"

namespace Vorlen::Pack {
namespace {

constexpr float Reach = 1000;  // Metres: further than any model extends.

/// Fills triangles, nearest in front.
class Rasteriser {
public:
    Rasteriser(glm::ivec2 size, const Matrix4& viewProjection)
        : picture(size), viewProjection(viewProjection), depths(size_t(size.x) * size.y, 1) {}

    /// `shade` takes the weights of the three corners. Only a solid triangle hides what is drawn later.
    void Fill(const std::array<Vector3, 3>& world, bool solid, auto shade) {
        std::array<Vector3, 3> at;
        for (int corner = 0; corner < 3; ++corner) {
            const Vector4 clip = viewProjection * Vector4(world[corner], 1);
            // A triangle with a corner in front of the near plane is dropped whole, not cut.
            if (clip.z < -clip.w) return;
            // Brings -1 to 1 onto 0 to the picture's size, so a clip position of 0 lands in the
            // middle. The depth is kept as z.
            at[corner] = Vector3((Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(picture.Size()), clip.z / clip.w);
        }
        const auto area = [](Vector3 from, Vector3 to, float x, float y) {
            return (to.y - from.y) * (x - from.x) - (to.x - from.x) * (y - from.y);
        };
        const float whole = area(at[0], at[1], at[2].x, at[2].y);
        // The sign tells the winding: corners (0,0), (0,1), (1,0) run clockwise and give 1. Solids
        // show only that side, while others show both. Zero is refused in either case, as the
        // weights divide by it.
        if (solid ? whole <= 0 : whole == 0) return;

        // Cut to the picture; a triangle wholly outside leaves an empty range.
        const glm::ivec2 min = glm::max(glm::ivec2(glm::min(at[0], glm::min(at[1], at[2]))), 0);
        const glm::ivec2 max = glm::min(glm::ivec2(glm::max(at[0], glm::max(at[1], at[2]))), picture.Size() - 1);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                // Each weight is the area opposite its corner as a share of the whole, and the
                // three add up to 1. For the other winding both areas are negative, so the test
                // for inside still holds.
                const float first = area(at[1], at[2], x + 0.5f, y + 0.5f) / whole;
                const float second = area(at[2], at[0], x + 0.5f, y + 0.5f) / whole;
                const float third = area(at[0], at[1], x + 0.5f, y + 0.5f) / whole;
                if (first < 0 || second < 0 || third < 0) continue;
                const float depth = first * at[0].z + second * at[1].z + third * at[2].z;
                float& nearest = depths[size_t(y) * picture.Size().x + x];
                // An equal depth passes, so of two triangles in the same place the later one
                // covers the earlier.
                if (depth > nearest) continue;
                if (solid) nearest = depth;
                picture.Cover(x, y, shade(first, second, third));
            }
        }
    }

    Picture picture;

private:
    Matrix4 viewProjection;
    std::vector<float> depths;
};

View Gather(const SceneObject& root, const Matrix4& eye, const Matrix4& projection, const Lighting& lighting) {
    View view(eye, projection);
    const Sun* sun = root.GetComponentInChildren<Sun>();
    // A sun in the template takes precedence over the lighting that was passed in.
    view.lighting = sun ? sun->GetLighting() : lighting;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) renderer->AddTo(view);
    return view;
}

View Frame(const Portrait& portrait, float aspect) {
    const SceneObject& root = portrait.of->Root();
    // With a camera in the template, the portrait's yaw, pitch, zoom and focus play no part, and
    // shadows are kept.
    if (const Camera* camera = root.GetComponentInChildren<Camera>()) {
        return Gather(root, camera->CameraToWorld(), camera->Projection(aspect), portrait.lighting);
    }

    // Only a rotation: the eye stays at the origin, and the depth range from -Reach to Reach takes
    // in what lies behind it as well.
    const Matrix4 eye = glm::mat4_cast(Rotation::Euler({portrait.pitch, portrait.yaw, 0}));
    const auto through = [&](Vector2 min, Vector2 max) {
        return Gather(root, eye, glm::orthoLH_NO(min.x, max.x, min.y, max.y, -Reach, Reach), portrait.lighting);
    };
    // The bounds start inside out, so the first vertex sets both. Swapped, they serve as the
    // widest possible window for the first gathering.
    Vector2 min(Reach);
    Vector2 max(-Reach);
    for (const View all = through(max, min); const auto& [mesh, instances] : all.solids) {
        for (const MeshInstance& instance : instances) {
            // The transpose of a rotation is its inverse, so this leads from the model to the
            // eye's axes.
            const Matrix4 toEye = glm::transpose(eye) * Matrix4(instance.model);
            for (const MeshVertex& vertex : mesh->Vertices()) {
                const Vector2 seen(toEye * Vector4(vertex.position, 1));
                min = glm::min(min, seen);
                max = glm::max(max, seen);
            }
        }
    }
    // Without any vertex the bounds are still inside out, 1000 against -1000.
    if (min.x >= max.x) throw JsonError("the template has no mesh to draw");

    const Vector2 middle = min + (max - min) * portrait.focus;
    // The larger need decides, height or width. A model 2 wide and 1 high in a square picture at
    // zoom 1 needs a height of 2, so half is (1, 1); at zoom 0.9 it grows to about 1.11 and leaves
    // a margin.
    const Vector2 half = Vector2(aspect, 1) * std::max(max.y - min.y, (max.x - min.x) / aspect) / (2 * portrait.zoom);
    // Gathered again, since the first view had the wide window's projection.
    View view = through(middle - half, middle + half);
    view.shadows.Clear();
    return view;
}

void DrawSolid(Rasteriser& rasteriser, const Mesh& mesh, const MeshInstance& instance, const Lighting& lighting) {
    for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
        std::array<Vector3, 3> corners;
        std::array<Color, 3> colors;
        for (int corner = 0; corner < 3; ++corner) {
            const MeshVertex& vertex = mesh.Vertices()[mesh.Indices()[first + corner]];
            corners[corner] = instance.model * Vector4(vertex.position, 1);
            const Color light = lighting.On(Normalized(glm::mat3(instance.model) * vertex.normal));
            // The `uv` of these vertices holds two weights, not a place in a texture: x is how far
            // the instance's `teamAndHeat` tints the paint, y how far the light gives way to a
            // plain `Color()`.
            const Color paint =
                vertex.color.ToColor() * instance.color * Lerp(Color(), instance.teamAndHeat, vertex.uv.x);
            const Color lit = paint * Lerp(light, Color(), vertex.uv.y);
            // Brought to what a pixel can hold at each corner, before the triangle blends between
            // them.
            colors[corner] = Pixel::From(lit.WithAlpha(1)).ToColor();
        }
        rasteriser.Fill(corners, true, [&](float a, float b, float c) {
            return (colors[0] * a + colors[1] * b + colors[2] * c).WithAlpha(1);
        });
    }
}

void DrawShadows(Rasteriser& rasteriser, const DrawList& shadows) {
    for (size_t first = 0; first < shadows.Indices().size(); first += 3) {
        // Taken inside the loop because an empty list has no first batch. This one texture serves
        // all triangles.
        const Texture& texture = *shadows.Batches().front().style.texture;
        const auto at = [&](int corner) { return shadows.Vertices()[shadows.Indices()[first + corner]]; };
        const std::array corners{at(0), at(1), at(2)};
        const Color color = TimesAlpha(corners[0].color.ToColor());
        rasteriser.Fill({at(0).position, at(1).position, at(2).position}, false, [&](float a, float b, float c) {
            const Vector2 uv = corners[0].uv * a + corners[1].uv * b + corners[2].uv * c;
            // Only the texture's alpha counts; it scales a colour that is multiplied by its alpha
            // already.
            return color * texture.GetPixel(int(uv.x * texture.Width()), int(uv.y * texture.Height())).a;
        });
    }
}

Picture Outlined(const Picture& picture, Color color) {
    // A hundredth of the height, at least one pixel: 300 high gives a width of 3 and a slant of 2,
    // which keeps the diagonals about as long as the straight reaches.
    const int width = std::max(picture.Size().y / 100, 1);
    const int slant = RoundToInt(width * 0.7);
    const glm::ivec2 reaches[] = {{width, 0}, {0, width}, {slant, slant}, {slant, -slant}};
    Picture result(picture.Size());
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            float near = 0;
            for (const glm::ivec2& reach : reaches) {
                // Each reach is tried both ways, which makes eight directions. Alphas are read
                // from the untouched picture, so the outline does not grow from itself.
                near =
                    std::max({near, picture.Get(x + reach.x, y + reach.y).a, picture.Get(x - reach.x, y - reach.y).a});
            }
            // The outline goes down first and the picture over it, so it shows only where the
            // picture is not opaque.
            result.At(x, y) = TimesAlpha(color) * near;
            result.Cover(x, y, picture.Get(x, y));
        }
    }
    return result;
}

/// Dresses a template for a side while it is drawn, and then as it was, for other pictures of it.
class Dressed {
public:
    Dressed(const SceneObject& root, std::optional<Factions> side) {
        if (!side) return;
        for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            // The materials must be saved before the helper runs, those of inactive renderers too.
            // Without a side the list stays empty and the destructor changes nothing.
            worn.emplace_back(renderer, renderer->Materials());
        }
        Meta::PickMaterialByFactionHelper::Apply(root, *side);
    }
    Dressed(const Dressed&) = delete;
    ~Dressed() {
        for (auto& [renderer, materials] : worn) renderer->SetMaterials(std::move(materials));
    }

private:
    std::vector<std::pair<MeshRenderer*, MeshRenderer::MaterialList>> worn;
};

}  // namespace

void Portrait::Describe(Fields& fields) {
    fields.Required("of", of);
    fields.Add("yaw", yaw);
    fields.Add("pitch", pitch);
    fields.Add("zoom", zoom);
    fields.Add("focus", focus);
    fields.Add("outline", outline);
    fields.Add("lighting", lighting);
    fields.Add("side", side);
}

Picture Portrait::Draw(glm::ivec2 size) const {
    // Must come before `Frame`, which gathers what the renderers wear, and must live until the
    // drawing is done.
    const Dressed dressed(of->Root(), side);
    const View view = Frame(*this, float(size.x) / size.y);
    // Twice the size each way, so `Halved` averages four points for each pixel.
    Rasteriser rasteriser(size * 2, view.viewProjection);
    for (const auto& [mesh, instances] : view.solids) {
        for (const MeshInstance& instance : instances) DrawSolid(rasteriser, *mesh, instance, view.lighting);
    }
    DrawShadows(rasteriser, view.shadows);
    const Picture picture = rasteriser.picture.Halved();
    return outline.a > 0 ? Outlined(picture, outline) : picture;
}

}  // namespace Vorlen::Pack
