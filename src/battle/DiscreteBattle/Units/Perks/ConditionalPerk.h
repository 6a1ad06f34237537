#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "core/Interfaces/IPerkActivation.h"
#include "data/SharedData/Battle/DamageEvent.h"

namespace Vorlen::Battle {

class BuffsAndEffectsHub;

/// Keeps a bundle on its owner until the owner attacks or is hurt, and may bring it back after a wait.
class ConditionalPerk : public BasePerk, public IPerkActivation {
public:
    void Describe(Fields& fields) override;

protected:
    void Init() override;
    void ProcessTickWithFilteredTargets(int tick, const UnitList&) override;

    virtual void TryToActivate();
    virtual bool CanBeActivated() const;

private:
    void PlanAgain();
    void SetActive(bool active);
    void OnOwnerAttacks();
    void OnOwnerDamaged(UnitShell*, const DamageEvent& damageEvent);

    int cooldown = 0;
    bool canBeReActivated = false;
    int startDelay = 0;
    std::vector<DamageEvent::Type> deactivateOnDamageType;
    bool deactivateOnAttack = false;
    Handle<BuffsAndEffectsHub> buffsAndEffectsHub;

    int startTick = 0;  ///< Of the planned activation.
    bool isActive = false;
};

}  // namespace Vorlen::Battle
