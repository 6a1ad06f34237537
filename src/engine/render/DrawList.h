#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Vorlen::inline Engine {

struct DrawVertex {
    Vector3 position;  ///< In pixels from the bottom left for an overlay, where z is 0; else in the world.
    Vector2 uv;
    Pixel color;
};

/// What the triangles of one draw call share.
struct DrawStyle {
    std::shared_ptr<const Texture> texture;    ///< White when there is none.
    std::optional<Rect> clip;                  ///< In pixels.
    float gray = 0;                            ///< From 0 to 1.
    bool additive = false;                     ///< Adds its light to the picture in place of covering it.
    std::shared_ptr<const Material> material;  ///< Only one with the `Sector` shader changes anything.

    bool operator==(const DrawStyle&) const = default;
};

/// Transparent triangles, drawn in the order added. Neighbours of one style become one draw call.
class DrawList {
public:
    struct Batch {
        DrawStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// The indices count from the first of these vertices.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles);
    /// The corners go round the quad.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    void Clear();

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Vorlen::inline Engine
