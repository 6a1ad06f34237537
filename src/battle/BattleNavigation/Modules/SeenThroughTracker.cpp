/*
 * Keeps two maps of cells that can be seen through, one for lasting obstacles and one that is
 * redrawn for units, and a table of blocked cells derived from both. Registering a unit only
 * stores its cells; a recalculation writes them to the map, rebuilds the table and then tells the
 * listeners. A cell is blocked when either map says so, and the table answers the same for a whole
 * box with four reads. A change to a map must therefore be followed by a new count.
 */
#include "battle/BattleNavigation/Modules/SeenThroughTracker.h"

#include "battle/BattleNavigation/Modules/UnitObstacle.h"
#include "core/Interfaces/IBattleUnit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

void Set(const std::vector<Vector3Int>& positions, bool newValue, Array2D<bool>& targetArray) {
    for (const Vector3Int position : positions) targetArray[position] = newValue;
}

// A cell off the grid counts as clear, so it blocks nothing.
bool IsClear(const Array2D<bool>& map, Vector3Int position) {
    return !map.ValidatePosition(position) || map[position];
}

}  // namespace

SeenThroughTracker::SeenThroughTracker(RectInt area)
    : area(area), defaultSeenThrough(area, true), dynamicSeenThrough(area, true) {
    // Nothing blocks sight yet, so no count needs the cells.
    blockedBefore.assign(static_cast<size_t>(area.width + 2) * (area.height + 2), 0);
}

void SeenThroughTracker::AddEternalObstacles(std::span<const BattleFieldObstacle> obstacles) {
    std::vector<Vector3Int> positions;
    for (const BattleFieldObstacle& obstacle : obstacles) {
        if (!obstacle.isSeenThrough) Helper::GetAffectedPositions(area, obstacle.rect, obstacle.rotation, positions);
    }
    Set(positions, false, defaultSeenThrough);
    Set(positions, false, dynamicSeenThrough);
    CountBlocked();
}

void SeenThroughTracker::RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) {
    if (!obstacle || !unit || obstacle->isSeenThrough) return;
    if (!unit->Config().unit.visibilityBlocker || !unit->AliveState().Value()) return;
    ReportMovableObstacle(*unit);
    // A second registration is logged, and its cells replace the stored ones.
    if (unitOccupiedAreas.erase(unit) > 0) Log::Error("unit obstacle {0} already registered", unit->GetName());

    Helper::GetAffectedPositions(area, obstacle->rect, obstacle->rotation, unitOccupiedAreas[unit]);
    // Only death is acted on here; a return to life does not put the cells back.
    unit->AliveState().OnValueChanged.Add(this, [this, unit](bool alive) {
        if (alive) return;
        unitOccupiedAreas.erase(unit);
        Calculate();
    });
}

void SeenThroughTracker::Calculate() {
    // This wipes the lasting obstacles from this map too; they still block sight because the
    // default map keeps them.
    dynamicSeenThrough.ResetToValue(true);
    // Every entry writes the same value, so the map's order cannot reach the result.
    for (const auto& [unit, positions] : unitOccupiedAreas) Set(positions, false, dynamicSeenThrough);
    CountBlocked();
    OnRefresh.Raise();
}

bool SeenThroughTracker::IsVisibilityBlocked(Vector3Int position) const {
    return !IsClear(defaultSeenThrough, position) || !IsClear(dynamicSeenThrough, position);
}

bool SeenThroughTracker::IsVisibilityBlockedWithin(Vector3Int corner, Vector3Int otherCorner) const {
    // Turns the cells into table corners, clipped to the grid, with the far side one past the last
    // cell. For (4, 1) and (2, 3) in an area from 0, the columns are 2 to 5 and the rows 1 to 4. A
    // box wholly off the grid comes out empty.
    const int columnFrom = std::max(std::min(corner.x, otherCorner.x), area.xMin) - area.xMin;
    const int columnTo = std::min(std::max(corner.x, otherCorner.x), area.XMax()) - area.xMin + 1;
    const int rowFrom = std::max(std::min(corner.z, otherCorner.z), area.yMin) - area.yMin;
    const int rowTo = std::min(std::max(corner.z, otherCorner.z), area.YMax()) - area.yMin + 1;
    if (columnFrom >= columnTo || rowFrom >= rowTo) return false;
    return BlockedBefore(columnTo, rowTo) - BlockedBefore(columnFrom, rowTo) - BlockedBefore(columnTo, rowFrom) +
               BlockedBefore(columnFrom, rowFrom) >
           0;
}

// The table's size and its zeros in front come with the tracker, so a count writes only the corners after a cell.
void SeenThroughTracker::CountBlocked() {
    const size_t columns = std::max(0, area.width + 1);
    const size_t rows = std::max(0, area.height + 1);
    size_t cell = 0;
    for (size_t column = 1; column <= columns; ++column) {
        // Past the row of zeros.
        const int* before = &blockedBefore[(column - 1) * (rows + 1) + 1];
        int* counts = &blockedBefore[column * (rows + 1) + 1];
        // A cell's count is the one to its left and the column's own blocked cells up to its row.
        int inColumn = 0;
        for (size_t row = 0; row < rows; ++row, ++cell) {
            // If the column before has the counts 0, 1, 1 and this one is blocked, clear, blocked,
            // `inColumn` runs 1, 1, 2 and the counts become 1, 2, 3.
            if (!defaultSeenThrough.InOrder(cell) || !dynamicSeenThrough.InOrder(cell)) ++inColumn;
            counts[row] = before[row] + inColumn;
        }
    }
}

int SeenThroughTracker::BlockedBefore(int column, int row) const {
    // The factor must match the row length that `CountBlocked` writes with, `rows + 1`.
    return blockedBefore[column * (area.height + 2) + row];
}

std::string SeenThroughTracker::GetDetailsAtPosition(Vector3Int position) const {
    const auto describe = [position](const Array2D<bool>& map) { return IsClear(map, position) ? "True" : "False"; };
    return Format("default: {0}, dynamic: {1}", describe(defaultSeenThrough), describe(dynamicSeenThrough));
}

}  // namespace Vorlen::Battle
