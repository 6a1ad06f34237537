/*
 * Carries its owner through the air to a cell beside the target. Preparation plans the landing and
 * sets the duration, the start rolls for failure, real time only draws the arc, and the end moves
 * the unit.
 */
#include "battle/DiscreteBattle/Units/Skills/Jetpack.h"

#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "engine/base/Random.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Jetpack);

void Jetpack::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("deathChancePercent", deathChancePercent);
    fields.Add("bigJumpHeightPerCellMin", bigJumpHeightPerCellMin);
    fields.Add("bigJumpHeightPerCellMax", bigJumpHeightPerCellMax);
    jump.Describe(fields, "maxJumpDistance");
}

bool Jetpack::ProcessPreparation(UnitShell& target) {
    if (!jump.Plan(Owner(), target)) return false;
    skillDurationTicks = jump.Ticks();
    return true;
}

void Jetpack::ProcessStart(int tick) {
    startTick = tick;
    // Grows with the distance: 5 cells at 0.4 to 0.6 each give a peak of 2 to 3. Only the drawn
    // arc reads it.
    bigJumpHeight = jump.Offset().Magnitude() * Random::Range(bigJumpHeightPerCellMin, bigJumpHeightPerCellMax);
    if (Randomizer::Roll(jump.from, Randomizer::EventType::JetpackFailure, deathChancePercent, 0)) {
        return Owner().ScheduleDeath(DeathCause::JetpackFailure);
    }
    Owner().SetLookTarget(jump.to);
    PrepareJump.Raise(jump.Offset());
}

void Jetpack::ProcessRealTime(float battleTime) {
    const float progress = Owner().Progress(startTick, startTick + skillDurationTicks, battleTime);
    // A parabola that is 0 at both ends and reaches `bigJumpHeight` at progress 0.5, where 4 * 0.5
    // * 0.5 is 1.
    Owner().ShowAt(jump.PointAt(progress) + Axis::Up * (4 * bigJumpHeight * progress * (1 - progress)));
}

void Jetpack::ProcessEnd() {
    jump.Land(Owner(), true);
    OnEnd.Raise();
}

}  // namespace Vorlen::Battle
