/*
 * Runs the entrance and the timed triggers from the owner's ticks. The first tick after Init calls
 * Deploy and plans the first trigger, and each trigger plans the next until the count is used up.
 * Init need not reset triggerTick, since that first tick sets it.
 */
#include "battle/DiscreteBattle/Units/Perks/DeployPerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/CustomUnitBehaviour.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/CustomAOEEffect.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(DeployPerk);

void DeployPerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("stunDurationTicks", stunDurationTicks);
    fields.Add("triggerDelayTicks", triggerDelayTicks);
    fields.Add("triggerCount", triggerCount);
    fields.Add("triggerInterval", triggerInterval);
    fields.Add("aoeEffect", aoeEffect);
    fields.Add("customBehaviour", customBehaviour);
}

void DeployPerk::Init() {
    FindIfUnset(aoeEffect);
    FindIfUnset(customBehaviour);
    currentTriggersCount = 0;
    deployed = false;
}

void DeployPerk::ProcessTickWithFilteredTargets(int tick, const UnitList&) {
    if (!deployed) {
        deployed = true;
        triggerTick = tick + triggerDelayTicks;
        Deploy();
    }
    if (tick != triggerTick) return;
    Trigger();
    // With a delay of 5, an interval of 10 and a count of 3, a first tick of 100 triggers at 105,
    // 115 and 125. After the last, triggerTick stays behind and matches no later tick.
    if (++currentTriggersCount < triggerCount) triggerTick += triggerInterval;
}

void DeployPerk::Deploy() {
    if (customBehaviour) customBehaviour->Trigger(Owner(), Owner(), Tracker());
    if (stunDurationTicks != 0) Owner().SetStun(Tracker().CurrentTimerTick(), stunDurationTicks);
    OnDeployment.Raise();
}

void DeployPerk::Trigger() {
    OnDeployTriggered.Raise();
    if (aoeEffect) aoeEffect->Trigger(&Owner(), Tracker(), Owner().Cell(), Quaternion());
}

}  // namespace Vorlen::Battle
