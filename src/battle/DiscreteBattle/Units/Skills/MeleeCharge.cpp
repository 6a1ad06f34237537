/*
 * Runs its owner in a straight line to a cell beside the target. Preparation plans the way, and
 * the start turns each of its cells into a timed blast, which the ticks then set off. Real time
 * only shows the run, and the end moves the unit.
 */
#include "battle/DiscreteBattle/Units/Skills/MeleeCharge.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(MeleeCharge);

void MeleeCharge::Describe(Fields& fields) {
    AreaDamageSkill::Describe(fields);
    fields.Add("prepareTicks", prepareTicks);
    fields.Add("damageRadius", damageRadius);
    fields.Add("pushOthersOnLanding", pushOthersOnLanding);
    run.Describe(fields, "maxChargeDistance");
}

bool MeleeCharge::ProcessPreparation(UnitShell& target) {
    if (!run.Plan(Owner(), target)) return false;
    skillDurationTicks = prepareTicks + run.Ticks();
    return true;
}

void MeleeCharge::ProcessStart(int tick) {
    startTick = tick;
    Owner().SetLookTarget(run.to);
    PrepareCharge.Raise(run.Offset());

    line.clear();
    Vector3IntUtil::BuildSolidLine(run.from, run.to, true, line);
    for (int index = 0; index < std::ssize(line); ++index) {
        // Timed to the runner's pace: with 10 ticks of preparation and 15 per 10 cells, index 3
        // explodes 14 ticks after the start, as 45 / 10 is cut to 4.
        blasts.push_back({startTick + prepareTicks + run.moveTicksPer10Cells * index / 10, line[index], damageRadius});
    }
    OnShoot.Raise();
}

void MeleeCharge::ProcessRealTime(float battleTime) {
    Owner().ShowAt(run.PointAt(Owner().Progress(startTick + prepareTicks, startTick + skillDurationTicks, battleTime)));
}

void MeleeCharge::ProcessEnd() {
    run.Land(Owner(), pushOthersOnLanding);
    OnEnd.Raise();
}

}  // namespace Vorlen::Battle
