/*
 * Answers questions of reach, sight, hits and landing from the cells and occupants that the
 * navigation reports. Sight is settled by one test of the whole box where that is enough, and cell
 * by cell along a line otherwise. Stray hits and scattered landing cells depend on rolls that are
 * given a cell, so the order and arguments of those rolls are part of the result.
 */
#include "battle/DiscreteBattle/BattleHelper.h"

#include <utility>

#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "data/SharedData/Battle/EffectOverTime.h"

namespace Vorlen::Battle::BattleHelper {

bool CloseEnoughToAttackAndCanSee(UnitShell& attacker, UnitShell& target, int maxRange) {
    Vector3Int offset = target.Cell() - attacker.Cell();
    offset.y = 0;
    // With a range of 5 and widths of 1 and 2, half the sum rounds down to 1 and the reach is 6.
    // An offset of 4 by 4 then passes, with 32 against 36.
    const int reach = maxRange + ((attacker.Width() + target.Width()) >> 1);
    return offset.SqrMagnitude() <= reach * reach && CanSee(attacker, target);
}

bool CanSee(UnitShell& attacker, UnitShell& target) {
    if (attacker.GetVisibilityMask() != target.GetVisibilityMask()) return false;
    const IBattleNavigation& navigation = attacker.Navigation();
    // In the open, the line need not be drawn.
    if (!navigation.IsVisibilityBlockedWithin(attacker.Cell(), target.Cell())) return true;
    Vector3IntUtil::SolidLine line(attacker.Cell(), target.Cell(), false);
    for (Vector3Int cell; line.Next(cell);) {
        if (!navigation.IsVisibilityBlocked(cell)) continue;
        for (const IBattleUnit* occupant : navigation.GetOccupants(cell)) {
            // A blocked cell is not enough to stop the line: it takes an occupant, other than the
            // two units themselves, whose config blocks sight.
            if (occupant != &attacker && occupant != &target && occupant->Config().unit.visibilityBlocker) return false;
        }
    }
    return true;
}

void FindTargets(UnitShell& attacker, UnitShell& mainTarget, Vector3Int aimPoint, bool isDirectHit,
                 int targetsCountLimit, int strayHitChance, std::vector<UnitShell*>& toFill) {
    // The line is walked only as far as the shots reach, and a direct one ends on the target's cell. A cell off the
    // grid has no occupants.
    Vector3IntUtil::SolidLine line(attacker.Cell(), aimPoint, true);
    const Vector3Int targetCell = mainTarget.Cell();
    bool targetCellLeft = isDirectHit;
    const auto next = [&](Vector3Int& cell) {
        if (line.Next(cell)) return true;
        cell = targetCell;
        // Past the line's end, a direct shot gets the target's cell exactly once; the exchange
        // makes the next call return false.
        return std::exchange(targetCellLeft, false);
    };

    const IBattleNavigation& navigation = attacker.Navigation();
    const bool friendlyFire = attacker.HasEffect(EffectOverTimeType::FriendlyFire);
    int remaining = targetsCountLimit;
    for (Vector3Int cell; next(cell);) {
        for (IBattleUnit* occupant : navigation.GetOccupants(cell)) {
            if (remaining < 1) return;
            // The cast checks nothing, so every occupant of the grid must be a `UnitShell`.
            auto* unit = static_cast<UnitShell*>(occupant);
            if (unit == &attacker || !unit->IsLiving()) continue;
            if (unit->Faction() == attacker.Faction() && !friendlyFire) continue;

            const bool stopsShots = unit->Stats().visibilityBlocker;
            const bool isStray = unit != &mainTarget && !stopsShots;
            // A stray that the roll spares uses up no shot. The main target and units that stop
            // shots are hit without a roll.
            if (isStray && !Randomizer::Roll(cell, Randomizer::EventType::StrayHit, strayHitChance, 0)) continue;
            toFill.push_back(unit);
            // Once the shots are spent, the cells further on are read for nothing.
            if (stopsShots || --remaining < 1) return;
        }
    }
}

Vector3Int FindLandingPosition(UnitShell& me, UnitShell& target, int maxJumpDistance, int searchRadius,
                               int searchAttempts) {
    const Vector3Int from = me.Cell();
    const Vector3Int to = target.Cell();
    // Aims short of the target on the jumper's side, by 2 for a target of width 3.
    Vector3Int aim = to + Vector3IntUtil::ChangeLengthTo(from - to, target.Width() / 2 + 1);
    if ((aim - from).SqrMagnitude() > maxJumpDistance * maxJumpDistance) {
        aim = from + Vector3IntUtil::ChangeLengthTo(aim - from, maxJumpDistance);
    }
    return FindWalkableNear(me.Navigation(), aim, to, searchRadius, searchAttempts).value_or(from);
}

std::optional<Vector3Int> FindWalkableNear(const IBattleNavigation& navigation, Vector3Int firstCell,
                                           Vector3Int rollCell, int radius, int attempts) {
    const auto scatter = [&](int shift) {
        return Randomizer::Roll(rollCell, Randomizer::EventType::JetpackLandPosition, -radius, radius, shift);
    };
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Vector3Int candidate = firstCell;
        if (attempt > 0) {
            // The rolls share a cell and an event type, so each gets a shift of its own: 2 and 3
            // on the second attempt, 4 and 5 on the third.
            candidate.x += scatter(2 * attempt);
            candidate.z += scatter(2 * attempt + 1);
        }
        if (navigation.IsWalkable(candidate, false)) return candidate;
    }
    return std::nullopt;
}

}  // namespace Vorlen::Battle::BattleHelper
