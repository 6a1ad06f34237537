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
    path.clear();
    if (!unit.IsMovable()) return;
    const RectInt area = unit.Navigation().Area();
    path.reserve(area.width + area.height);
}

void GridNavigator::MakePath(std::optional<Vector3Int> destination, bool ignorePathFinder) {
    if (!destination) return FollowFlowField();
    if (!path.empty() && path.back() == *destination) return;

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
    } catch (const std::exception&) {
        MakeLinePath(from, to);
        Services::CrashReporting().LogException(std::current_exception());
    }
}

void GridNavigator::MakeLinePath(Vector3Int from, Vector3Int to) {
    path.clear();
    Vector3IntUtil::BuildSolidLine(from, to, true, path);
    if (!path.empty()) path.erase(path.begin());
}

void GridNavigator::FollowFlowField() {
    const bool retreating = owner->RetreatState().Value() != RetreatState::NoRetreat;
    const Factions side = retreating ? owner->EnemyFaction() : owner->Faction();
    path.clear();
    Vector3Int cell = owner->Cell();
    for (int step = 0; step < FlowFieldLookahead; ++step) {
        const Vector3Int direction = owner->Navigation().GetDirection(cell, side);
        if (direction == Vector3Int{}) break;
        path.push_back(cell += direction);
    }
}

Vector3Int GridNavigator::GetNextPoint() {
    if (path.empty()) {
        Log::Error("no path available but you requesting point");
        return {};
    }
    const Vector3Int point = path.front();
    path.erase(path.begin());
    return point;
}

bool GridNavigator::Has2PointsInSameDirection(Vector3Int currentPosition) const {
    return path.size() >= 2 && path[0] - currentPosition == path[1] - path[0];
}

UnitShell* GridNavigator::GetDestroyableObstaclesThatBlocksTheWay() const {
    IBattleNavigation& navigation = owner->Navigation();
    const Vector3Int cell = owner->Cell();
    IBattleUnit* obstacle = navigation.GetDestroyableObstacleThatBlocksTheWay(cell, owner->EnemyFaction());
    if (!obstacle) {
        const Vector3Int next = cell + navigation.GetDirection(cell, owner->Faction());
        obstacle = navigation.GetDestroyableObstacleThatBlocksTheWay(next, owner->EnemyFaction());
    }
    return dynamic_cast<UnitShell*>(obstacle);
}

}  // namespace Vorlen::Battle
