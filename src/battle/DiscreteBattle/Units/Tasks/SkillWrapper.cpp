/*
 * Runs a skill as a unit's task by passing the task's calls on to it. Prepare must come first,
 * since it sets the skill that the other methods use.
 */
#include "battle/DiscreteBattle/Units/Tasks/SkillWrapper.h"

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"

namespace Vorlen::Battle {

bool SkillWrapper::Prepare(int startTick, BaseSkill& chosenSkill, UnitShell& target) {
    skill = &chosenSkill;
    if (!skill->ProcessPreparation(target)) return false;
    // Asked only after the preparation succeeded; a refusal leaves the former start and end ticks
    // in place.
    Init(startTick, skill->GetDuration(target));
    return true;
}

bool SkillWrapper::IsAirborne() const {
    return skill->isAirborne;
}

void SkillWrapper::ProcessStart() {
    skill->ProcessStart(StartTick());
}

void SkillWrapper::ProcessTick(int tickNumber) {
    skill->ProcessTick(tickNumber);
}

void SkillWrapper::ProcessRealTime(float battleTime) {
    skill->ProcessRealTime(battleTime);
}

void SkillWrapper::ProcessUnexpectedEnd() {
    skill->ProcessUnexpectedEnd();
}

void SkillWrapper::ProcessEnd() {
    skill->ProcessEnd();
}

}  // namespace Vorlen::Battle
