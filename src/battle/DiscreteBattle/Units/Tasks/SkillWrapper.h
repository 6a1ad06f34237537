#pragma once

#include "battle/DiscreteBattle/Units/Tasks/BaseTask.h"

namespace Vorlen::Battle {

class BaseSkill;

/// Using one skill on one target.
class SkillWrapper final : public BaseTask {
public:
    using BaseTask::BaseTask;

    /// False when the skill refuses the target.
    bool Prepare(int startTick, BaseSkill& chosenSkill, UnitShell& target);
    bool IsAirborne() const;

    void ProcessStart() override;
    void ProcessTick(int tickNumber) override;
    void ProcessRealTime(float battleTime) override;
    void ProcessUnexpectedEnd() override;
    void ProcessEnd() override;

private:
    BaseSkill* skill = nullptr;
};

}  // namespace Vorlen::Battle
