#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

namespace Vorlen::Battle {

/// Destroys its owner after enough damage dealt, damage taken or time.
class SelfDestroyOnConditionPerk final : public BasePerk {
public:
    VORLEN_NESTED_ENUM(ActivatorType, int32_t, DamageDealt, DamageRecieved, TicksPassed);

    // Raised and watched on the battle's thread alone.
    Event<> OnDestroyed{Threads::One};

    void Describe(Fields& fields) override;

private:
    void Init() override;
    void ProcessTickWithFilteredTargets(int tick, const UnitList&) override;
    void Reach(int value);

    ActivatorType activator = ActivatorType::DamageDealt;
    int activationValue = 0;

    int startTick = 0;
    int currentActivationValue = 0;
    bool startedDestroying = false;
};

}  // namespace Vorlen::Battle
