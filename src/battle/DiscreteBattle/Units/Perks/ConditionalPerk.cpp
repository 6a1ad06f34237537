/*
 * Switches a bundle of effects on its owner on and off. Ticks turn it on once the start tick is
 * reached and the owner has no locked target, while attacks and chosen damage types turn it off.
 * The start tick carries the delay and the cooldown between these steps.
 */
#include "battle/DiscreteBattle/Units/Perks/ConditionalPerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(ConditionalPerk);

void ConditionalPerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("cooldown", cooldown);
    fields.Add("canBeReActivated", canBeReActivated);
    fields.Add("startDelay", startDelay);
    fields.Add("deactivateOnDamageType", deactivateOnDamageType);
    fields.Add("deactivateOnAttack", deactivateOnAttack);
    fields.Add("buffsAndEffectsHub", buffsAndEffectsHub);
}

void ConditionalPerk::Init() {
    FindIfUnset(buffsAndEffectsHub);
    thisLife += Owner().OnAttackInitiated.Add(this, &ConditionalPerk::OnOwnerAttacks);
    thisLife += Owner().OnDamaged.Add(this, &ConditionalPerk::OnOwnerDamaged);
    isActive = false;
    startTick = Tracker().CurrentTimerTick() + startDelay;
}

void ConditionalPerk::ProcessTickWithFilteredTargets(int tick, const UnitList&) {
    if (isActive || !CanBeActivated()) return;
    // A delayed perk that missed its start tick waits a cooldown if it may be reactivated. With a
    // start tick of 15, a locked target then and a cooldown of 4, a timer at 16 moves the start to
    // 20.
    if (startTick < tick) TryToActivate();
    if (startTick == tick) SetActive(true);
}

bool ConditionalPerk::CanBeActivated() const {
    return !Owner().HasLockedTarget();
}

void ConditionalPerk::TryToActivate() {
    if (startDelay == 0) return SetActive(true);
    PlanAgain();
}

void ConditionalPerk::PlanAgain() {
    if (canBeReActivated) startTick = Tracker().CurrentTimerTick() + cooldown;
}

void ConditionalPerk::SetActive(bool active) {
    if (active == isActive) return;
    // Set before the hub and the events are called, so that a nested call for the same state does
    // nothing.
    isActive = active;
    if (active) {
        buffsAndEffectsHub->AddAll(&Owner(), Owner(), startTick);
        OnActivation.Raise();
    } else {
        buffsAndEffectsHub->RemoveAll(Owner());
        buffsAndEffectsHub->ClearActiveEffects();
        OnDeactivation.Raise();
    }
}

void ConditionalPerk::OnOwnerAttacks() {
    if (!deactivateOnAttack) return;
    SetActive(false);
    // Runs even if the perk was inactive, so with reactivation allowed each attack pushes the
    // start back.
    PlanAgain();
}

void ConditionalPerk::OnOwnerDamaged(UnitShell*, const DamageEvent& damageEvent) {
    // Leaves the start tick alone, so a delayed perk plans its cooldown only at a later tick.
    if (Contains(deactivateOnDamageType, damageEvent.type)) SetActive(false);
}

}  // namespace Vorlen::Battle
