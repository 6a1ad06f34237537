#include "battle/BattleNavigation/Modules/OccupancyTracker.h"

#include "battle/BattleNavigation/Modules/UnitObstacle.h"
#include "core/Interfaces/IBattleUnit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

namespace {

/// Room for a dense crowd, so that no step allocates.
constexpr size_t UnitsPerCell = 32;

}  // namespace

// The lists of all cells take their room from one block, since a grid has thousands of cells.
OccupancyTracker::OccupancyTracker(RectInt area)
    : area(area),
      room(Array2D<Occupants>::CellCount(area) * UnitsPerCell * sizeof(IBattleUnit*)),
      cells(area, [this] { return Occupants(&room); }) {
    pushed.reserve(8 * UnitsPerCell);
}

void OccupancyTracker::RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) {
    if (!unit) return Log::Error("Trying to change position of null-unit");
    if (!unit->AliveState().Value()) return;
    std::vector<Vector3Int>& held = unitPositions[unit];
    if (!held.empty()) {
        Log::Error("unit {0} already registered", unit->GetName());
        RemoveUnit(*unit, held);
    }

    if (obstacle) {
        if (!BlocksWalking(*unit, *obstacle)) return;
        ReportMovableObstacle(*unit);
        Helper::GetAffectedPositions(area, obstacle->rect, obstacle->rotation, held);
        Occupy(*unit, held);
    } else {
        const int width = unit->Config().unit.unitWidth;
        held.reserve(width * width);
        unit->Position().OnValueChanged.Add(
            this, [this, unit, &held](Vector3Int cell) { OnUnitPositionChanged(*unit, held, cell); });
        OnUnitPositionChanged(*unit, held, unit->Position().Value());
    }

    unit->AliveState().OnValueChanged.Add(this, [this, unit, &held](bool alive) {
        if (!alive) RemoveUnit(*unit, held);
    });
}

void OccupancyTracker::OnUnitPositionChanged(IBattleUnit& unit, std::vector<Vector3Int>& held, Vector3Int newPosition) {
    const int width = unit.Config().unit.unitWidth;
    if (width <= 1) return StepNarrow(unit, held, newPosition);
    const RectInt square{newPosition.x - width / 2, newPosition.z - width / 2, width - 1, width - 1};
    if (HoldsExactly(held, square)) return Rejoin(unit, held);
    // The same lists as leaving every cell and joining the end of each new one: a wide unit's step keeps most of its
    // cells, and where it stands last on one of them, leaving and joining again would put it back where it is.
    for (const Vector3Int position : held) {
        if (!cells.ValidatePosition(position)) continue;
        Occupants& occupants = cells[position];
        const bool kept = Helper::Contains(square, position);
        if (kept && !occupants.empty() && occupants.back() == &unit) continue;
        if (const auto found = std::ranges::find(occupants, &unit); found != occupants.end()) occupants.erase(found);
    }
    held.clear();
    // Only a kept cell still lists the unit, and last. The walk keeps to the cells' area.
    Helper::ForEachCell(area, square, [&](Vector3Int position) {
        held.push_back(position);
        Occupants& occupants = cells[position];
        if (occupants.empty() || occupants.back() != &unit) occupants.push_back(&unit);
    });
    OnRefresh.Raise();
}

bool OccupancyTracker::HoldsExactly(std::span<const Vector3Int> held, RectInt square) const {
    // Most steps move the square, and then its first cell tells.
    const Vector3Int first{std::max(square.xMin, area.xMin), 0, std::max(square.yMin, area.yMin)};
    if (held.empty() || held.front() != first) return false;
    size_t index = 0;
    bool same = true;
    Helper::ForEachCell(area, square, [&](Vector3Int position) {
        same = same && index < held.size() && held[index] == position;
        ++index;
    });
    return same && index == held.size();
}

// A wide unit that comes back to the square that it holds, as after standing briefly on the cell of its next step,
// leaves and joins again only the cells where it no longer stands last: the lists of the full walk, and `held` as it
// was.
void OccupancyTracker::Rejoin(IBattleUnit& unit, std::span<const Vector3Int> held) {
    for (const Vector3Int position : held) {
        Occupants& occupants = cells[position];
        if (!occupants.empty() && occupants.back() == &unit) continue;
        if (const auto found = std::ranges::find(occupants, &unit); found != occupants.end()) occupants.erase(found);
        occupants.push_back(&unit);
    }
    OnRefresh.Raise();
}

// Most steps are a narrow unit's: it holds one cell, or none before its first step.
void OccupancyTracker::StepNarrow(IBattleUnit& unit, std::vector<Vector3Int>& held, Vector3Int newPosition) {
    if (held.empty()) held.push_back(newPosition);
    const Vector3Int old = std::exchange(held.front(), newPosition);
    if (cells.ValidatePosition(old)) {
        Occupants& occupants = cells[old];
        // Where it stays and stands last, leaving and joining again would put it back where it is.
        const bool staysLast = old == newPosition && !occupants.empty() && occupants.back() == &unit;
        const auto found = staysLast ? occupants.end() : std::ranges::find(occupants, &unit);
        if (found != occupants.end()) occupants.erase(found);
    }
    if (cells.ValidatePosition(newPosition)) {
        Occupants& occupants = cells[newPosition];
        if (occupants.empty() || occupants.back() != &unit) occupants.push_back(&unit);
    }
    OnRefresh.Raise();
}

void OccupancyTracker::Occupy(IBattleUnit& unit, std::span<const Vector3Int> positions) {
    for (const Vector3Int position : positions) {
        if (!cells.ValidatePosition(position)) continue;
        // A cell takes its room when it is first stood on, as most of the field never is.
        Occupants& occupants = cells[position];
        if (occupants.capacity() == 0) occupants.reserve(UnitsPerCell);
        occupants.push_back(&unit);
    }
    OnRefresh.Raise();
}

void OccupancyTracker::RemoveUnit(const IBattleUnit& unit, std::vector<Vector3Int>& held) {
    Vacate(unit, held);
    OnRefresh.Raise();
}

void OccupancyTracker::Vacate(const IBattleUnit& unit, std::vector<Vector3Int>& held) {
    for (const Vector3Int position : held) {
        if (!cells.ValidatePosition(position)) continue;
        // A unit stands on a cell once, so the search ends at it, and those after it keep their order.
        Occupants& occupants = cells[position];
        if (const auto found = std::ranges::find(occupants, &unit); found != occupants.end()) occupants.erase(found);
    }
    held.clear();
}

void OccupancyTracker::PushOccupants(IBattleUnit* pusher, bool interruptCurrentTasks, int pushPowerBonus) {
    const Vector3Int center = pusher->Position().Value();
    const int radius = pusher->Config().unit.pushRadius;

    const size_t first = pushed.size();
    Helper::ForEachCell(area, {center.x - radius, center.z - radius, 2 * radius, 2 * radius}, [&](Vector3Int cell) {
        for (IBattleUnit* unit : cells[cell]) {
            if (std::find(pushed.begin() + first, pushed.end(), unit) == pushed.end()) pushed.push_back(unit);
        }
    });
    for (size_t index = first, end = pushed.size(); index < end; ++index) {
        pushed[index]->Push(pusher, interruptCurrentTasks, pushPowerBonus);
    }
    pushed.resize(first);
}

IBattleUnit* OccupancyTracker::GetDestroyableObstaclesThatBlocksTheWay(Vector3Int position, Factions faction) const {
    for (IBattleUnit* unit : GetOccupants(position)) {
        if (unit->Faction() == faction && unit->AliveState().Value() && unit->IsBuilding()) return unit;
    }
    return nullptr;
}

int OccupancyTracker::GetOtherOccupantsCount(Vector3Int position, const IBattleUnit* unit,
                                             bool exceptMovingUnits) const {
    return static_cast<int>(std::ranges::count_if(GetOccupants(position), [&](IBattleUnit* other) {
        return other != unit && !(exceptMovingUnits && other->MovingState().Value());
    }));
}

std::string OccupancyTracker::GetDetailsAtPosition(Vector3Int position) const {
    std::string names;
    for (IBattleUnit* unit : GetOccupants(position)) names += unit->GetName() + " ";
    return names.empty() ? "free" : names;
}

}  // namespace Vorlen::Battle
