#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"

namespace Vorlen::Battle {

class BuffsAndEffectsHub;

/// Gives a bundle of effects to each unit that enters.
class CustomAOEAbility final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;
    void ProcessStart(int tickNumber) override;

private:
    void OnUnitEnter(UnitShell& unit) override;
    void OnUnitStay(UnitShell& unit) override;
    void OnUnitExit(UnitShell& unit) override;

    bool addEffectsOnUnitStay = false;
    bool removeEffectsOnUnitExit = false;
    Handle<BuffsAndEffectsHub> effect;  ///< The one on the same object, unless another is named.
};

}  // namespace Vorlen::Battle
