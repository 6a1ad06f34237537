#pragma once

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"

namespace Vorlen::Battle {

class CustomAOEEffect;
class CustomUnitBehaviour;

/// Makes an entrance in its owner's first turn, and then sets off an area effect a number of times.
class DeployPerk : public BasePerk {
public:
    // Raised and watched on the battle's thread alone.
    Event<> OnDeployment{Threads::One};
    Event<> OnDeployTriggered{Threads::One};

    void Describe(Fields& fields) override;

protected:
    void Init() override;
    void ProcessTickWithFilteredTargets(int tick, const UnitList&) override;

    virtual void Deploy();
    virtual void Trigger();

private:
    int stunDurationTicks = 0;  ///< Of the owner.
    int triggerDelayTicks = 0;
    int triggerCount = 0;  ///< It triggers at least once.
    int triggerInterval = 0;
    Handle<CustomAOEEffect> aoeEffect;
    Handle<CustomUnitBehaviour> customBehaviour;

    bool deployed = false;
    int triggerTick = 0;
    int currentTriggersCount = 0;
};

}  // namespace Vorlen::Battle
