/*
 * Lets a unit block walking only if both its rectangle and its config say so, and logs a movable
 * obstacle without rejecting it.
 */
#include "battle/BattleNavigation/Modules/UnitObstacle.h"

#include "core/Interfaces/IBattleUnit.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

bool BlocksWalking(IBattleUnit& unit, const BattleFieldObstacle& obstacle) {
    return !obstacle.isWalkable && unit.Config().unit.isObstacle;
}

void ReportMovableObstacle(IBattleUnit& unit) {
    if (unit.IsMovable()) Log::Error("unit obstacle {0} has flag 'IsMovable' set to true", unit.GetName());
}

}  // namespace Vorlen::Battle
