/*
 * Chooses the base damage at each refresh and scales it by the percentage, so at the default of 1
 * percent a base of 200 deals 2.
 */
#include "battle/DiscreteBattle/PlayerAbilities/Clatterpod.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Clatterpod);

void Clatterpod::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    damage.Describe(fields, "damageBase");
}

void Clatterpod::OnUnitStay(UnitShell& unit) {
    damage.Deal(unit, Position(), OwnerConfig() ? OwnerConfig()->unit.damage : levelsStats.damage);
}

}  // namespace Vorlen::Battle
