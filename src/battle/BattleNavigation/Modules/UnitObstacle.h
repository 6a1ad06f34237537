#pragma once

#include "core/Interfaces/IBattleNavigation.h"

namespace Vorlen::Battle {

/// Whether the rectangle that a unit registers with stands in the way of other units.
bool BlocksWalking(IBattleUnit& unit, const BattleFieldObstacle& obstacle);

/// An obstacle keeps its cells for life, so one that can move is a fault in the content.
void ReportMovableObstacle(IBattleUnit& unit);

}  // namespace Vorlen::Battle
