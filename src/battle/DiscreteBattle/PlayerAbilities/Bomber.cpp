/*
 * Stuns a unit once, when it enters, and damages it at each refresh while it is inside.
 */
#include "battle/DiscreteBattle/PlayerAbilities/Bomber.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Bomber);

void Bomber::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    damage.Describe(fields, "damageBase");
    fields.Add("stunsBuildings", stunsBuildings);
}

void Bomber::OnUnitEnter(UnitShell& unit) {
    // Spares these units the stun only; the damage at each refresh still reaches them.
    if (unit.IsActiveSkillAirborne() || (unit.IsBuilding() && !stunsBuildings)) return;
    const int now = Tracker().CurrentTimerTick();
    // Lasts for the ticks left: entering at 130 with the end at 170 gives 40. The end includes the
    // destroy delay, so the stun outlasts the last refresh.
    unit.SetStun(now, EndTick() - now, affectVFXLink);
}

void Bomber::OnUnitStay(UnitShell& unit) {
    damage.Deal(unit, Position(), levelsStats.damage);
}

}  // namespace Vorlen::Battle
