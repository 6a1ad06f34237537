/*
 * Chooses a child skill during preparation and keeps it in `selectedSkill`, to which the later
 * calls of the use are forwarded, so they need a preparation that succeeded.
 */
#include "battle/DiscreteBattle/Units/Skills/CompositeSkill.h"

#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"

namespace Vorlen::Battle {

void CompositeSkill::Child::Describe(Fields& fields) {
    fields.Required("skill", skill);
    fields.Add("useSkillCooldown", useSkillCooldown);
}

void CompositeSkill::Init(BattleTracker& tracker, UnitShell& unit) {
    BaseSkill::Init(tracker, unit);
    defaultCooldownTicks = skillCooldownTicks;
}

void CompositeSkill::InitChild(Child& child) {
    // `Init` can run again for the same unit, so an existing copy is kept and only initialised
    // anew.
    if (!child.SkillInstance) child.SkillInstance = &InstantiateWithRules(*child.skill, GetObject());
    child.SkillInstance->Init(Tracker(), Owner());
}

bool CompositeSkill::ProcessPreparation(UnitShell& target) {
    // An earlier use may have left a child's cooldown here.
    skillCooldownTicks = defaultCooldownTicks;
    const Child* child = Choose(target);
    selectedSkill = child ? child->SkillInstance : nullptr;
    if (!child || !selectedSkill->ProcessPreparation(target)) return false;
    if (child->useSkillCooldown) skillCooldownTicks = selectedSkill->skillCooldownTicks;
    return true;
}

}  // namespace Vorlen::Battle
