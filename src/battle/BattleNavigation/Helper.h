#pragma once

#include <array>
#include <vector>

#include "engine/base/VectorInt.h"

/// Cells of rectangles. An integer rectangle includes both of its bounds, and its y is the cells' z.
namespace Vorlen::Battle::Helper {

/// The steps to a cell's neighbours, in the order that every scan takes them. Ties go to the earlier one.
inline constexpr std::array<Vector3Int, 8> NeighbourSteps = {
    {{-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {0, 0, -1}, {0, 0, 1}, {1, 0, -1}, {1, 0, 0}, {1, 0, 1}}};

constexpr bool Contains(RectInt area, Vector3Int cell) {
    return cell.x >= area.xMin && cell.x <= area.XMax() && cell.z >= area.yMin && cell.z <= area.YMax();
}

constexpr Vector3Int ClampInto(RectInt area, Vector3Int cell) {
    return {Clamp(cell.x, area.xMin, area.XMax()), 0, Clamp(cell.z, area.yMin, area.YMax())};
}

/// Calls `visit` for each cell that lies in both rectangles, by x and then by z.
void ForEachCell(RectInt area, RectInt objectRect, auto visit) {
    const int xMax = std::min(objectRect.XMax(), area.XMax());
    const int zMax = std::min(objectRect.YMax(), area.YMax());
    for (int x = std::max(objectRect.xMin, area.xMin); x <= xMax; ++x) {
        for (int z = std::max(objectRect.yMin, area.yMin); z <= zMax; ++z) visit(Vector3Int{x, 0, z});
    }
}

/// Appends the area's cells whose centres lie in the rectangle, turned by `rotation` degrees about its centre.
void GetAffectedPositions(RectInt area, Rect objectRect, float rotation, std::vector<Vector3Int>& toFill);
void GetAffectedPositions(RectInt area, RectInt objectRect, std::vector<Vector3Int>& toFill);

}  // namespace Vorlen::Battle::Helper
