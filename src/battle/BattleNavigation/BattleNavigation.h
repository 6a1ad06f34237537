/*
 * Puts the battle's navigation behind one component that owns two flow fields, an occupancy
 * tracker, a SeenThroughTracker and a path builder. The grids hold each cell's path cost and its
 * step toward their goal, while the occupancy tracker lists who stands where. An obstacle that
 * blocks walking concerns both, as it changes path costs and also counts as an occupant.
 */
#pragma once

#include "battle/BattleNavigation/Modules/Grid.h"
#include "battle/BattleNavigation/Modules/OccupancyTracker.h"
#include "battle/BattleNavigation/Modules/PathBuilder.h"
#include "battle/BattleNavigation/Modules/SeenThroughTracker.h"
#include "battle/BattleNavigation/NavigationDebugger.h"

namespace Vorlen::Battle {

/// The navigation service. It outlives battles, and each `Init` replaces all of its modules.
class BattleNavigation final : public Component, public IBattleNavigation {
public:
    void Describe(Fields& fields) override;

    void Init(const GameSettingsBattle& gameSettingsBattle,
              std::span<const BattleFieldObstacle> battleFieldObstacles) override;
    void RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) override;
    // Until a grid has run its first wave, registering an obstacle only records its cost;
    // afterwards each one that blocks walking resets and recalculates the whole field.
    void InitialRegistrationCompleted() override;
    const Occupants& GetOccupants(Vector3Int position) const override;
    bool IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const override;
    bool IsVisibilityBlocked(Vector3Int position) const override;
    bool IsVisibilityBlockedWithin(Vector3Int corner, Vector3Int otherCorner) const override;
    IBattleUnit* GetDestroyableObstacleThatBlocksTheWay(Vector3Int position, Factions faction) const override;
    bool IsPositionIsOnGrid(Vector3Int position) const override;
    // The tracker gathers the units before it pushes any, since a push that moves one changes the
    // lists being read. A radius of 1 covers 3 by 3 cells.
    void PushOccupants(IBattleUnit* pusher, bool interruptCurrentTasks, int pushPowerBonus) override;
    std::string GetDetailsAtPosition(Vector3Int position) const override;
    int GetOtherOccupantsCount(Vector3Int position, const IBattleUnit* unit, bool exceptMovingUnits) const override;
    Vector3Int GetClosestWalkablePoint(Vector3 position) const override;
    Vector3Int GetDirection(Vector3Int position, Factions faction) const override;
    const std::vector<Vector3Int>& BuildPath(Vector3Int from, Vector3Int to) override;
    // Both bounds are inclusive, so a width of 10 spans 11 columns.
    RectInt Area() const override { return area; }

private:
    template <class Module>
    void SetUpDebugger(const Handle<NavigationDebugger<Module>>& debugger, Module& module);

    bool showDebug = true;
    GridSettings gridSettings;
    Handle<NavigationDebugger<Grid>> gridDebuggerLeft;
    Handle<NavigationDebugger<Grid>> gridDebuggerRight;
    Handle<NavigationDebugger<OccupancyTracker>> occupancyTrackerDebugger;
    Handle<NavigationDebugger<SeenThroughTracker>> seenThroughTrackerDebugger;
    Handle<NavigationDebugger<PathBuilder>> pathBuilderDebugger;

    RectInt area;
    // Empty until built, as a grid needs its area and goal at construction. It copies the settings
    // then, so later changes to them don't reach it.
    std::optional<Grid> gridForLeft;
    std::optional<Grid> gridForRight;
    std::optional<SeenThroughTracker> seenThroughTracker;
    std::optional<OccupancyTracker> occupancyTracker;
    std::optional<PathBuilder> pathBuilder;
};

}  // namespace Vorlen::Battle
