/*
 * Fills a row from a perk or a skill: the label gets a localized announcement with the entry's
 * keyword inserted, and the tooltip trigger gets a key derived from the entry's link.
 */
#include "ui/Windows/Army/UnlockableInfo.h"

#include "data/SharedData/Perk.h"
#include "data/SharedData/Skill.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Army/Keywords.h"
#include "ui/Windows/Tooltips/TooltipTrigger.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnlockableInfo);

void UnlockableInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("descriptionLabel", descriptionLabel);
    fields.Required("tooltipTrigger", tooltipTrigger);
}

// Both overloads set the label and the tooltip together, so a row can be reused for another entry.
void UnlockableInfo::SetUp(const Unit::PerkConfig& perk) {
    descriptionLabel->SetText(Localized("#new_perk", UnitStatsHelper::GetPerkKeyword(perk)));
    tooltipTrigger->SetLocalizationKey(Perk::GetKeyTooltip(perk.linkToPerk));
}

void UnlockableInfo::SetUp(const Unit::SkillConfig& skill) {
    descriptionLabel->SetText(Localized("#new_skill", UnitStatsHelper::GetSkillKeyword(skill)));
    tooltipTrigger->SetLocalizationKey(Skill::GetKeyTooltip(skill.linkToSkill));
}

}  // namespace Vorlen::UI
