#pragma once

#include "engine/base/VectorInt.h"
#include "engine/render/MeshRenderer.h"

namespace Vorlen::Presentation {

/// The triangles of one redraw of a navigation debugger.
class DebugMesh {
public:
    void AddSquare(Vector3Int cell, const std::array<Vector3, 4>& cornerOffsets, Color color);
    /// Four walls around a cell.
    void AddBox(Vector3Int cell, float height, Color color);
    void ShowIn(MeshRenderer& renderer, std::string name);

private:
    void AddVertex(Vector3 position, Color color, Vector2 uv);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Vorlen::Presentation
