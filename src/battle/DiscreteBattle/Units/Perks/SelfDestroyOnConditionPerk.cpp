/*
 * Adds up damage dealt or taken, or counts ticks since Init, and schedules the owner's death once
 * the value reaches activationValue. Init subscribes only to the damage event its activator needs,
 * and both damage and ticks end in Reach, which stores the value and makes the decision.
 */
#include "battle/DiscreteBattle/Units/Perks/SelfDestroyOnConditionPerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(SelfDestroyOnConditionPerk);

void SelfDestroyOnConditionPerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("activator", activator);
    fields.Add("activationValue", activationValue);
}

void SelfDestroyOnConditionPerk::Init() {
    startedDestroying = false;
    startTick = Tracker().CurrentTimerTick();
    currentActivationValue = 0;

    if (activator == ActivatorType::DamageDealt) {
        thisLife += Owner().OnEnemyDamaged.Add(
            this, [this](const DamageEvent& hit) { Reach(currentActivationValue + hit.damage); });
    } else if (activator == ActivatorType::DamageRecieved) {
        thisLife += Owner().OnDamaged.Add(
            this, [this](UnitShell*, const DamageEvent& hit) { Reach(currentActivationValue + hit.damage); });
    }
    thisLife += Owner().OnDeath.Add(this, [this] { thisLife.Cancel(); });
}

void SelfDestroyOnConditionPerk::ProcessTickWithFilteredTargets(int tick, const UnitList&) {
    // Ticks give the whole value, not an increment: started at tick 200 with a limit of 50, it
    // fires at 250.
    if (activator == ActivatorType::TicksPassed) Reach(tick - startTick);
}

void SelfDestroyOnConditionPerk::Reach(int value) {
    currentActivationValue = value;
    if (value < activationValue || startedDestroying) return;
    // Set before the death is scheduled, so that further damage or ticks cannot fire it twice.
    startedDestroying = true;
    Owner().ScheduleDeath(DeathCause::SelfDestroy);
    OnDestroyed.Raise();
}

}  // namespace Vorlen::Battle
