/*
 * Packs triangles into shared vertex and index arrays, with batches that mark runs of one style.
 */
#include "engine/render/DrawList.h"

namespace Vorlen::inline Engine {

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> corners,
                            std::span<const uint32_t> triangles) {
    if (triangles.empty()) return;
    // Compares with the last batch alone, since merging into an earlier one would change the
    // drawing order.
    if (batches.empty() || batches.back().style != style) batches.push_back({style, uint32_t(indices.size())});
    batches.back().indexCount += uint32_t(triangles.size());

    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Callers count corners from 0; after 8 stored vertices, 0, 1, 2 become 8, 9, 10.
    for (const uint32_t index : triangles) indices.push_back(first + index);
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr uint32_t Triangles[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, Triangles);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace Vorlen::inline Engine
