#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"

namespace Vorlen::Battle {

/// Heals the units inside at each refresh.
class AOEHeal final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;

private:
    void OnUnitStay(UnitShell& unit) override;

    float amount = 1;
};

}  // namespace Vorlen::Battle
