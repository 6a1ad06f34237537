/*
 * Holds the cells ahead of a unit as a list and an index that moves along it. Init has to come
 * first, as the other steps read the owner. A path comes from the path finder, from a straight
 * line, or from a few steps along the flow field, and each new one replaces the old.
 */
#include "battle/DiscreteBattle/Units/GridNavigator.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/ICrashReporting.h"
#include "core/Services.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(GridNavigator);

namespace {

constexpr int FlowFieldLookahead = 3;

}  // namespace

void GridNavigator::Init(UnitShell& unit) {
    owner = &unit;
    ResetPath();
    if (!unit.IsMovable()) return;
    const RectInt area = unit.Navigation().Area();
    path.reserve(area.width + area.height);
}

void GridNavigator::MakePath(std::optional<Vector3Int> destination, bool ignorePathFinder) {
    if (!destination) return FollowFlowField();
    // An unfinished path that already ends at the destination is kept. Flow field paths are built
    // anew at each call.
    if (HasNextPoint() && path.back() == *destination) return;

    IBattleNavigation& navigation = owner->Navigation();
    const Vector3Int from = owner->Cell();
    const Vector3Int to = *destination;
    if (!owner->Stats().usePathFinder || ignorePathFinder || !navigation.IsPositionIsOnGrid(from) ||
        !navigation.IsPositionIsOnGrid(to)) {
        return MakeLinePath(from, to);
    }
    try {
        const auto& cells = navigation.BuildPath(from, to);
        path.assign(cells.begin(), cells.end());
        next = 0;
    } catch (const std::exception&) {
        // The straight line stands in for the failed search, so the unit still gets a path, and
        // the exception is only reported.
        MakeLinePath(from, to);
        Services::CrashReporting().LogException(std::current_exception());
    }
}

void GridNavigator::MakeLinePath(Vector3Int from, Vector3Int to) {
    ResetPath();
    Vector3IntUtil::BuildSolidLine(from, to, true, path);
    // The line starts on the cell that the unit stands on.
    if (!path.empty()) next = 1;
}

Factions GridNavigator::FlowFieldSide() const {
    const bool retreating = owner->RetreatState().Value() != RetreatState::NoRetreat;
    return retreating ? owner->EnemyFaction() : owner->Faction();
}

void GridNavigator::FollowFlowField() {
    const Factions side = FlowFieldSide();
    ResetPath();
    Vector3Int cell = owner->Cell();
    // The unit's own cell is not stored. From (2,0,0) with a direction of (1,0,0) throughout, the
    // path is x = 3, 4, 5. A zero direction ends it early, and at the goal it stays empty.
    for (int step = 0; step < FlowFieldLookahead; ++step) {
        const Vector3Int direction = owner->Navigation().GetDirection(cell, side);
        if (direction == Vector3Int{}) break;
        path.push_back(cell += direction);
    }
}

bool GridNavigator::StandsAtFlowFieldGoal() const {
    // Side Left's field leads to side Right's gorlass, and the other way round.
    const int offset = owner->Tracker().Settings().gorlassSpawnPointOffsetX;
    // With an offset of 10, a Left unit heads for x = 10. While it retreats it follows side
    // Right's field, and its goal is x = -10.
    const Vector3Int goal{FlowFieldSide() == Factions::Left ? offset : -offset, 0, 0};
    return owner->Cell() == goal;
}

Vector3Int GridNavigator::GetNextPoint() {
    if (!HasNextPoint()) {
        Log::Error("no path available but you requesting point");
        return {};
    }
    return path[next++];
}

bool GridNavigator::Has2PointsInSameDirection(Vector3Int currentPosition) const {
    // The size check keeps both reads inside the path. From (1,0,0) with (2,0,0) and (3,0,0)
    // ahead, both steps are (1,0,0), so the result is true.
    return path.size() >= next + 2 && path[next] - currentPosition == path[next + 1] - path[next];
}

UnitShell* GridNavigator::GetDestroyableObstaclesThatBlocksTheWay() const {
    IBattleNavigation& navigation = owner->Navigation();
    const Vector3Int cell = owner->Cell();
    IBattleUnit* obstacle = navigation.GetDestroyableObstacleThatBlocksTheWay(cell, owner->EnemyFaction());
    if (!obstacle) {
        // Uses the owner's own side even during a retreat, so the look ahead is toward the
        // opponent and can differ from the path being followed.
        const Vector3Int next = cell + navigation.GetDirection(cell, owner->Faction());
        obstacle = navigation.GetDestroyableObstacleThatBlocksTheWay(next, owner->EnemyFaction());
    }
    return dynamic_cast<UnitShell*>(obstacle);
}

}  // namespace Vorlen::Battle
