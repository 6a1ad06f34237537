/*
 * Turns obstacle rectangles into grid cells, appending to the caller's list without clearing it,
 * so that several obstacles can share one list.
 */
#include "battle/BattleNavigation/Helper.h"

namespace Vorlen::Battle::Helper {

void GetAffectedPositions(RectInt area, Rect objectRect, float rotation, std::vector<Vector3Int>& toFill) {
    // Half the diagonal reaches the corners at any rotation, so no cell outside this box can lie
    // in the rectangle.
    const float reach = glm::length(objectRect.Size()) * 0.5f;
    const Vector2 center = objectRect.Center();
    const Vector3Int min = ClampInto(area, Vector3Int::Round({center.x - reach, 0, center.y - reach}));
    const Vector3Int max = ClampInto(area, Vector3Int::Round({center.x + reach, 0, center.y + reach}));

    // The turn back is worked out from the half angle, and its rounding decides the cells on a border.
    const float qy = -SinDegrees(rotation / 2);
    // At 90 degrees this is about 0 and wy about -1, so the width is measured along z and the
    // height along x.
    const float cosine = 1 - qy * (2 * qy);
    const float wy = CosDegrees(rotation / 2) * (2 * qy);

    ForEachCell(area, {min.x, min.z, max.x - min.x, max.z - min.z}, [&](Vector3Int cell) {
        const float dx = static_cast<float>(cell.x) - center.x;
        const float dz = static_cast<float>(cell.z) - center.y;
        // Borders count: unturned, a width of 2 centred on a cell takes 3 columns.
        const bool inside = std::abs(cosine * dx + wy * dz) <= objectRect.width / 2 &&
                            std::abs(-wy * dx + cosine * dz) <= objectRect.height / 2;
        if (inside) toFill.push_back(cell);
    });
}

void GetAffectedPositions(RectInt area, RectInt objectRect, std::vector<Vector3Int>& toFill) {
    ForEachCell(area, objectRect, [&](Vector3Int cell) { toFill.push_back(cell); });
}

}  // namespace Vorlen::Battle::Helper
