#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "core/Interfaces/IPerkActivation.h"
#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/Battle/DamageEvent.h"
#include "data/SharedData/Battle/EffectOverTime.h"

namespace Vorlen::Battle {

/// Gives its owner buffs and effects for the instant of an incoming hit, in time to act on that very hit.
class DamagePerk : public BasePerk, public IPerkActivation {
public:
    VORLEN_NESTED_ENUM(Condition, int32_t, Attacking, Moving, Stunned, Jumping);

    void Describe(Fields& fields) override;

protected:
    void Init() override;

    virtual bool CanBuff(const DamageEvent& damageEvent) const = 0;
    virtual void OnWillBeDamaged(const DamageEvent&) {}
    virtual void OnDamaged(const DamageEvent&) {}

private:
    void Arm(UnitShell*, const DamageEvent& damageEvent);
    void Disarm(UnitShell*, const DamageEvent& damageEvent);
    bool Holds(Condition condition) const;
    bool ConditionsAllow() const;

    std::vector<BuffWrapper> buffs;
    std::vector<EffectOverTime> effects;
    bool keepBuffsAfterDamage = false;
    bool allActivatorsRequired = false;  ///< Otherwise any one.
    std::vector<Condition> activators;
    std::vector<Condition> breakers;

    std::vector<int> addedBuffs;
    std::vector<int> addedEffects;
};

}  // namespace Vorlen::Battle
