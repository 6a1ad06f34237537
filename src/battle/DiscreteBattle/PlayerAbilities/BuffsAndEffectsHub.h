#pragma once

#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/Battle/EffectOverTime.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class UnitShell;

/// A bundle of effects, buffs and a stun, which remembers what it gave to whom so that it can be taken back.
class BuffsAndEffectsHub final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without an owner the effects count as an ability's.
    void AddAll(UnitShell* owner, UnitShell& target, int tickNumber);
    /// The ids stay on record until `ClearActiveEffects`.
    void RemoveAll(UnitShell& target);
    void ClearActiveEffects();
    /// Makes room in the record for that many `AddAll`.
    void Reserve(size_t count);

private:
    struct Given {
        int id;
        UnitShell* unit;
    };

    void OnCreate() override;

    LinkToVFXEffect statusVFXLink;
    std::vector<EffectOverTime> effects;
    std::vector<BuffWrapper> buffs;
    int stunDurationTicks = 0;
    int stunDelayTicks = 0;

    std::vector<Given> activeEffects;
    std::vector<Given> activeBuffs;
};

}  // namespace Vorlen::Battle
