/*
 * Collects coloured quads in vertex and index lists, then hands them to a renderer as one mesh.
 * ShowIn moves the lists out, so it comes last and each redraw needs a new object.
 */
#include "presentation/View/Navigation/DebugMesh.h"

namespace Vorlen::Presentation {

void DebugMesh::AddSquare(Vector3Int cell, const std::array<Vector3, 4>& cornerOffsets, Color color) {
    constexpr Vector2 uvs[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // Indices count from the start of the whole list: a second square begins at 4.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int corner = 0; corner < 4; ++corner) AddVertex(cell.ToVector3() + cornerOffsets[corner], color, uvs[corner]);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void DebugMesh::AddBox(Vector3Int cell, float height, Color color) {
    constexpr Vector2 corners[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const float level : {0.0f, 1.0f}) {
        for (int corner = 0; corner < 4; ++corner) {
            const Vector3 offset(corners[corner].x, level * height, corners[corner].y);
            AddVertex(cell.ToVector3() + offset, color, Vector2(level, corner % 2));
        }
    }
    // Vertices 0 to 3 are the lower ring and 4 to 7 the upper. The last side wraps round and joins
    // 3, 0, 4 and 7.
    for (uint32_t side = 0; side < 4; ++side) {
        const uint32_t next = (side + 1) % 4;
        AddQuad(first + side, first + next, first + next + 4, first + side + 4);
    }
}

void DebugMesh::ShowIn(MeshRenderer& renderer, std::string name) {
    const auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->Set(std::move(vertices), std::move(indices));
    // Needed because AddVertex leaves the normals empty.
    mesh->RecalculateNormals();
    renderer.SetMesh(mesh);
}

void DebugMesh::AddVertex(Vector3 position, Color color, Vector2 uv) {
    vertices.push_back({position, {}, Pixel::From(color), uv});
}

void DebugMesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Two triangles that share the edge from a to c, so the corners must be given in order around
    // the outline.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

}  // namespace Vorlen::Presentation
