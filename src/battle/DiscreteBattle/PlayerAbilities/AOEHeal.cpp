/*
 * Heals by a whole number of points at each refresh: `amount` is rounded down, so 2.9 heals 2.
 */
#include "battle/DiscreteBattle/PlayerAbilities/AOEHeal.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(AOEHeal);

void AOEHeal::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    fields.Add("amount", amount);
}

void AOEHeal::OnUnitStay(UnitShell& unit) {
    unit.Heal(FloorToInt(amount));
}

}  // namespace Vorlen::Battle
