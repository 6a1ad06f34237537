#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"

namespace Vorlen::Battle {

/// A skill that hands each use to one of several child skills.
class CompositeSkill : public BaseSkill {
public:
    /// A child's template and, once the unit is made, its working copy.
    struct Child {
        Handle<BaseSkill> skill;
        bool useSkillCooldown = false;  ///< Whether the child's cooldown takes the place of the composite's.
        BaseSkill* SkillInstance = nullptr;

        void Describe(Fields& fields);
    };

    void Init(BattleTracker& tracker, UnitShell& unit) override;

    bool ProcessPreparation(UnitShell& target) override;
    std::optional<int> GetDuration(UnitShell& target) override { return selectedSkill->GetDuration(target); }
    void ProcessStart(int startTick) override { selectedSkill->ProcessStart(startTick); }
    void ProcessTick(int tickNumber) override { selectedSkill->ProcessTick(tickNumber); }
    void ProcessRealTime(float battleTime) override { selectedSkill->ProcessRealTime(battleTime); }
    void ProcessUnexpectedEnd() override { selectedSkill->ProcessUnexpectedEnd(); }
    void ProcessEnd() override { selectedSkill->ProcessEnd(); }

protected:
    void InitChild(Child& child);
    /// Null when no child can be used.
    virtual const Child* Choose(UnitShell& target) = 0;

private:
    BaseSkill* selectedSkill = nullptr;
    int defaultCooldownTicks = 0;
};

}  // namespace Vorlen::Battle
