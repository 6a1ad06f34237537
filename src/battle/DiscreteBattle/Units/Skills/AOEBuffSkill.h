#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "core/Interfaces/ISkillAOEBuff.h"
#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/Battle/EffectOverTime.h"
#include "data/SharedData/Config/UnitGroup.h"

namespace Vorlen::Battle {

/// While it runs, keeps buffs and effects on the units in an area around its owner.
class AOEBuffSkill final : public BaseSkill, public ISkillAOEBuff {
public:
    using ISkillAOEBuff::OnStart;

    void Describe(Fields& fields) override;

    bool ProcessPreparation(UnitShell& target) override;
    void ProcessStart(int tick) override;
    void ProcessTick(int tick) override;
    void ProcessUnexpectedEnd() override { ProcessEnd(); }
    void ProcessEnd() override;

private:
    void OnCreate() override;
    void OnUnitSpawned();
    /// With `affectedOnly`, just the units on the sides that the buff affects.
    void FindUnitsInsideBuffArea(UnitList& toFill, bool affectedOnly) const;
    void OnUnitEnteredBuffArea(UnitShell& unit);
    void Release(size_t index);
    size_t IdsPerUnit() const { return buffs.size() + effectsOverTime.size(); }

    LinkToVFXEffect affectVFXLink;
    std::vector<BuffWrapper> buffs;
    std::vector<EffectOverTime> effectsOverTime;
    bool removeBuffsOnLeavingArea = false;
    int minEnemiesInRangeToActivate = 0;
    int minAlliesInRangeToActivate = 0;
    int startDelayTicks = 10;
    int effectRange = 10;
    int effectRefreshIntervalTicks = 1;
    bool affectsAllies = false;  ///< See `UnitFilters::BySideFlags`.
    bool affectsEnemies = false;
    std::shared_ptr<const UnitGroup> filter;
    bool includeSkillOwner = false;

    int startTick = 0;
    UnitList affectedUnits;
    /// For each affected unit in turn, the ids of its buffs and then of its effects.
    std::vector<int> givenIds;
};

}  // namespace Vorlen::Battle
