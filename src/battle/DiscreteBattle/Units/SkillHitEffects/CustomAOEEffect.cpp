/*
 * Gathers the living units within the radius, narrows them by group, side, aggro and owner, and
 * passes those left to the hub on the same object. OnCreate looks up the group and the hub once,
 * and each Trigger uses them. The rotation plays no part in the choice of units and only goes on
 * to the listeners.
 */
#include "battle/DiscreteBattle/Units/SkillHitEffects/CustomAOEEffect.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(CustomAOEEffect);

void CustomAOEEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("unitGroup", unitGroup);
    fields.Add("affectsAllies", affectsAllies);
    fields.Add("affectsEnemies", affectsEnemies);
    fields.Add("ignoreImmuneToAggroUnits", ignoreImmuneToAggroUnits);
    fields.Add("radius", radius);
    fields.Add("excludeOwner", excludeOwner);
}

void CustomAOEEffect::OnCreate() {
    unitGroupCfg = UnitFilters::LoadGroup(unitGroup);
    buffsAndEffects = GetComponent<BuffsAndEffectsHub>();
}

void CustomAOEEffect::Trigger(UnitShell* owner, BattleTracker& battleTracker, Vector3Int position,
                              Quaternion rotation) {
    LivingUnitsInRange units(battleTracker, position, radius);
    UnitFilters::ByUnitGroup(units, unitGroupCfg.get());
    UnitFilters::BySideFlags(units, owner ? owner->Faction() : Factions::Left, affectsAllies, affectsEnemies);
    if (!ignoreImmuneToAggroUnits) UnitFilters::ByAggroAvailability(units);
    // A null owner matches no unit, so without one nothing is dropped.
    if (excludeOwner) std::erase(units, owner);

    if (buffsAndEffects) {
        for (UnitShell* unit : units) buffsAndEffects->AddAll(owner, *unit, battleTracker.CurrentTimerTick());
        // Nothing is ever taken back, so the record need not grow.
        buffsAndEffects->ClearActiveEffects();
    }
    // Raised even if no unit was left or the object has no hub, so listeners learn of the area,
    // not of a hit.
    OnAreaTriggered.Raise(position.x, position.z, rotation);
}

}  // namespace Vorlen::Battle
