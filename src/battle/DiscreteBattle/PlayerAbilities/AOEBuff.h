#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"
#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/Battle/EffectOverTime.h"

namespace Vorlen::Battle {

/// Gives buffs and effects to each unit that enters.
class AOEBuff final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;
    void ProcessStart(int tickNumber) override;

private:
    struct Given {
        UnitShell* unit;
        int id;
        bool isBuff;
    };

    void OnUnitEnter(UnitShell& unit) override;
    void OnUnitExit(UnitShell& unit) override;

    /// They then last exactly while the unit is inside, in place of their own durations.
    bool removeBuffsOnExitArea = false;
    std::vector<BuffWrapper> buffs;
    std::vector<EffectOverTime> effectsOverTime;

    std::vector<Given> activeBuffs;
};

}  // namespace Vorlen::Battle
