/*
 * Passes the enter, stay and exit calls of the area on to a hub, which gives the bundle and takes
 * it back.
 */
#include "battle/DiscreteBattle/PlayerAbilities/CustomAOEAbility.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(CustomAOEAbility);

void CustomAOEAbility::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    fields.Add("addEffectsOnUnitStay", addEffectsOnUnitStay);
    fields.Add("removeEffectsOnUnitExit", removeEffectsOnUnitExit);
    fields.Add("effect", effect);
}

void CustomAOEAbility::ProcessStart(int tickNumber) {
    // Settled before the base class subscribes to spawns, because a spawn can lead straight to
    // `OnUnitEnter`, which uses the hub.
    if (!effect) effect = GetComponent<BuffsAndEffectsHub>();
    BaseAbilityWithAOE::ProcessStart(tickNumber);
}

void CustomAOEAbility::OnUnitEnter(UnitShell& unit) {
    effect->AddAll(nullptr, unit, Tracker().CurrentTimerTick());
}

void CustomAOEAbility::OnUnitStay(UnitShell& unit) {
    // Adds a further bundle at each refresh. A unit that enters at a refresh tick gets two in that
    // tick, one from each call.
    if (addEffectsOnUnitStay) OnUnitEnter(unit);
}

void CustomAOEAbility::OnUnitExit(UnitShell& unit) {
    // Takes back the bundles from the stays as well as the one from the entry.
    if (removeEffectsOnUnitExit) effect->RemoveAll(unit);
}

}  // namespace Vorlen::Battle
