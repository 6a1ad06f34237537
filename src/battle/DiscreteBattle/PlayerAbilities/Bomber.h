#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"

namespace Vorlen::Battle {

/// Stuns each unit that enters until the ability ends, and hurts those inside at each refresh.
class Bomber final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;

private:
    void OnUnitEnter(UnitShell& unit) override;
    void OnUnitStay(UnitShell& unit) override;

    AbilityDamage damage{.percent = 1};
    bool stunsBuildings = false;
};

}  // namespace Vorlen::Battle
