#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"

namespace Vorlen::Battle {

/// Hurts the units inside at each refresh, by the damage of the unit that released it or else by the side's.
class Clatterpod final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;

private:
    void OnUnitStay(UnitShell& unit) override;

    AbilityDamage damage{.percent = 1};
};

}  // namespace Vorlen::Battle
