/*
 * Gives the battle one entry point to its navigation modules: a direction grid for each side, an
 * occupancy tracker, a visibility tracker and a path builder. Init creates them over one shared
 * area, RegisterUnit feeds units to the first four, and InitialRegistrationCompleted then runs the
 * first calculations. After that, queries are mostly handed on to the module that holds the
 * answer.
 */
#include "battle/BattleNavigation/BattleNavigation.h"

#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(BattleNavigation);

void BattleNavigation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("showDebug", showDebug);
    fields.Add("gridSettings", gridSettings);
    fields.Add("gridDebuggerLeft", gridDebuggerLeft);
    fields.Add("gridDebuggerRight", gridDebuggerRight);
    fields.Add("occupancyTrackerDebugger", occupancyTrackerDebugger);
    fields.Add("seenThroughTrackerDebugger", seenThroughTrackerDebugger);
    fields.Add("pathBuilderDebugger", pathBuilderDebugger);
}

void BattleNavigation::Init(const GameSettingsBattle& gameSettingsBattle,
                            std::span<const BattleFieldObstacle> battleFieldObstacles) {
    const int width = gameSettingsBattle.pathFinderGridWidth;
    const int depth = gameSettingsBattle.pathFinderGridDepth;
    const int offset = gameSettingsBattle.gorlassSpawnPointOffsetX;
    // Centres the area on the origin with whole-number halves. A width of 100 gives xMin -50, and
    // Array2D keeps width + 1 columns for such an area, so x runs from -50 to 50.
    area = {-(width / 2), -(depth / 2), width, depth};

    // The two grids differ only in the sign of this point's x: an offset of 40 gives the left side
    // 40 and the right side -40.
    gridForLeft.emplace(gridSettings, area, Vector3Int{offset, 0, 0}, battleFieldObstacles);
    gridForRight.emplace(gridSettings, area, Vector3Int{-offset, 0, 0}, battleFieldObstacles);
    occupancyTracker.emplace(area);
    seenThroughTracker.emplace(area).AddEternalObstacles(battleFieldObstacles);
    // Comes after gridForLeft is filled, because the builder is handed that grid.
    pathBuilder.emplace(area, *gridForLeft);
}

// Init must have run: value() throws std::bad_optional_access on a module that was not created.
// The same holds for the other calls made through value().
void BattleNavigation::RegisterUnit(IBattleUnit* unit, const std::optional<BattleFieldObstacle>& obstacle) {
    // The modules hear of the unit's death in this order too.
    occupancyTracker.value().RegisterUnit(unit, obstacle);
    gridForLeft.value().RegisterUnit(unit, obstacle);
    gridForRight.value().RegisterUnit(unit, obstacle);
    seenThroughTracker.value().RegisterUnit(unit, obstacle);
}

// A debugger that is not assigned is skipped. With showDebug off, an assigned one has its object
// destroyed, so it doesn't stay in the scene.
template <class Module>
void BattleNavigation::SetUpDebugger(const Handle<NavigationDebugger<Module>>& debugger, Module& module) {
    if (!debugger) return;
    if (showDebug) {
        debugger->Init(area, module);
    } else {
        debugger->GetObject().Destroy();
    }
}

// Call this once the starting units are registered, so that the first calculations take them into
// account. The debuggers are set up last and therefore receive modules that are already
// calculated.
void BattleNavigation::InitialRegistrationCompleted() {
    gridForLeft.value().CalculateFromGoal();
    gridForRight.value().CalculateFromGoal();
    seenThroughTracker.value().Calculate();

    SetUpDebugger(gridDebuggerLeft, *gridForLeft);
    SetUpDebugger(gridDebuggerRight, *gridForRight);
    SetUpDebugger(occupancyTrackerDebugger, *occupancyTracker);
    SetUpDebugger(seenThroughTrackerDebugger, *seenThroughTracker);
    SetUpDebugger(pathBuilderDebugger, *pathBuilder);
}

const Occupants& BattleNavigation::GetOccupants(Vector3Int position) const {
    return occupancyTracker.value().GetOccupants(position);
}

bool BattleNavigation::IsWalkable(Vector3Int position, bool allowWalkThroughDestructibles) const {
    // There is no faction to choose by, so the left side's grid answers for both sides.
    return gridForLeft.value().IsWalkable(position, allowWalkThroughDestructibles);
}

bool BattleNavigation::IsVisibilityBlocked(Vector3Int position) const {
    return seenThroughTracker.value().IsVisibilityBlocked(position);
}

bool BattleNavigation::IsVisibilityBlockedWithin(Vector3Int corner, Vector3Int otherCorner) const {
    return seenThroughTracker.value().IsVisibilityBlockedWithin(corner, otherCorner);
}

IBattleUnit* BattleNavigation::GetDestroyableObstacleThatBlocksTheWay(Vector3Int position, Factions faction) const {
    return occupancyTracker.value().GetDestroyableObstaclesThatBlocksTheWay(position, faction);
}

bool BattleNavigation::IsPositionIsOnGrid(Vector3Int position) const {
    return Helper::Contains(area, position);
}

void BattleNavigation::PushOccupants(IBattleUnit* pusher, bool interruptCurrentTasks, int pushPowerBonus) {
    occupancyTracker.value().PushOccupants(pusher, interruptCurrentTasks, pushPowerBonus);
}

std::string BattleNavigation::GetDetailsAtPosition(Vector3Int position) const {
    return Format("Position: {0}\nOccupancy: {1}\nSeen Through: {2}", position,
                  occupancyTracker.value().GetDetailsAtPosition(position),
                  seenThroughTracker.value().GetDetailsAtPosition(position));
}

int BattleNavigation::GetOtherOccupantsCount(Vector3Int position, const IBattleUnit* unit,
                                             bool exceptMovingUnits) const {
    return occupancyTracker.value().GetOtherOccupantsCount(position, unit, exceptMovingUnits);
}

Vector3Int BattleNavigation::GetClosestWalkablePoint(Vector3 position) const {
    // Rounds to a cell and clamps it into the area. Neither the grids nor the occupants are asked,
    // so the result says nothing about whether the cell is blocked.
    return Helper::ClampInto(area, Vector3Int::Round(position));
}

// Each side reads its own grid, as the goals differ. A faction other than Left or Right has no
// grid and throws std::logic_error.
Vector3Int BattleNavigation::GetDirection(Vector3Int position, Factions faction) const {
    if (faction == Factions::Left) return gridForLeft.value()[position].directionToGoal;
    if (faction == Factions::Right) return gridForRight.value()[position].directionToGoal;
    throw std::logic_error(Format("get direction not implemented for faction {0}", faction));
}

// The path is passed on by reference from the builder and not copied, so how long its contents
// last depends on the builder.
const std::vector<Vector3Int>& BattleNavigation::BuildPath(Vector3Int from, Vector3Int to) {
    return pathBuilder.value().BuildPath(from, to);
}

}  // namespace Vorlen::Battle
