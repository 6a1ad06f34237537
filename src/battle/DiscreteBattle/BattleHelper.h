#pragma once

#include <vector>

#include "engine/base/VectorInt.h"

namespace Vorlen::inline Core {
class IBattleNavigation;
}

namespace Vorlen::Battle {
class UnitShell;
}

/// Questions about the cells between two units.
namespace Vorlen::Battle::BattleHelper {

bool CloseEnoughToAttackAndCanSee(UnitShell& attacker, UnitShell& target, int maxRange);
bool CanSee(UnitShell& attacker, UnitShell& target);

/// Appends the units that a shot at `aimPoint` hits. One that it meets in two cells is hit twice.
void FindTargets(UnitShell& attacker, UnitShell& mainTarget, Vector3Int aimPoint, bool isDirectHit,
                 int targetsCountLimit, int strayHitChance, std::vector<UnitShell*>& toFill);

/// A walkable cell next to `target`, or the jumper's own cell when none is found.
Vector3Int FindLandingPosition(UnitShell& me, UnitShell& target, int maxJumpDistance, int searchRadius,
                               int searchAttempts);

/// Tries `firstCell`, then cells scattered around it by rolls at `rollCell`.
std::optional<Vector3Int> FindWalkableNear(const IBattleNavigation& navigation, Vector3Int firstCell,
                                           Vector3Int rollCell, int radius, int attempts);

}  // namespace Vorlen::Battle::BattleHelper
