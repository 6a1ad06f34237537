#pragma once

#include <unordered_map>

#include "battle/BattleNavigation/Array2D.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "engine/base/Event.h"

namespace Vorlen::Battle {

/// Knows which units stand on which cells. It follows a unit from its registration to its death.
class OccupancyTracker final : public Object {
public:
    explicit OccupancyTracker(RectInt area);

    /// After every change.
    Event<> OnRefresh;

    void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle);
    void PushOccupants(IBattleUnit* pusher, bool interruptCurrentTasks, int pushPowerBonus);

    /// Every line of sight and step asks this, so it is inline.
    const Occupants& GetOccupants(Vector3Int position) const {
        return cells.ValidatePosition(position) ? cells[position] : noUnits;
    }
    IBattleUnit* GetDestroyableObstaclesThatBlocksTheWay(Vector3Int position, Factions faction) const;
    int GetOtherOccupantsCount(Vector3Int position, const IBattleUnit* unit, bool exceptMovingUnits) const;
    std::string GetDetailsAtPosition(Vector3Int position) const;

private:
    // `held` is the unit's entry of `unitPositions`.
    void OnUnitPositionChanged(IBattleUnit& unit, std::vector<Vector3Int>& held, Vector3Int newPosition);
    void StepNarrow(IBattleUnit& unit, std::vector<Vector3Int>& held, Vector3Int newPosition);
    /// Whether `held` lists the square's cells on the grid, in the order of a walk of the square.
    bool HoldsExactly(std::span<const Vector3Int> held, RectInt square) const;
    void Rejoin(IBattleUnit& unit, std::span<const Vector3Int> held);
    /// Puts the unit on the cells that it now holds.
    void Occupy(IBattleUnit& unit, std::span<const Vector3Int> positions);
    void RemoveUnit(const IBattleUnit& unit, std::vector<Vector3Int>& held);
    /// Takes the unit off the cells that it held.
    void Vacate(const IBattleUnit& unit, std::vector<Vector3Int>& held);

    RectInt area;
    /// Declared before the cells, whose lists it holds.
    std::pmr::monotonic_buffer_resource room;
    Array2D<Occupants> cells;
    /// The cells of each unit, looked up at registration and never walked. An entry stays, empty, after its unit's
    /// death, since the unit's subscriptions hold on to it and may bring the unit back.
    std::unordered_map<const IBattleUnit*, std::vector<Vector3Int>> unitPositions;
    const Occupants noUnits;
    std::vector<IBattleUnit*> pushed;  ///< A stack, since a pushed unit may push in turn.
};

}  // namespace Vorlen::Battle
