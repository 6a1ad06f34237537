/*
 * Turns skills and perks into bold, coloured links for rich text. The linked object's id becomes
 * the link's id, from which UnitInfoPanelDesc builds the key of a tooltip.
 */
#include "ui/Windows/Army/Keywords.h"

#include "data/SharedData/Perk.h"
#include "data/SharedData/Skill.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI::UnitStatsHelper {

std::string GetSkillKeyword(const Unit::SkillConfig& skill) {
    const LinkToSkill& link = skill.linkToSkill;
    return ConvertToKeyword(Localized(Skill::GetKeyName(link)), link.LinkedObjectId(), skill.keywordColor);
}

std::string GetPerkKeyword(const Unit::PerkConfig& perk) {
    const LinkToPerk& link = perk.linkToPerk;
    return ConvertToKeyword(Localized(Perk::GetKeyName(link)), link.LinkedObjectId(), perk.keywordColor);
}

std::string ConvertToKeyword(std::string_view keyword, std::string_view link, Color color) {
    // Just an alpha of exactly 0 is replaced; a faint colour stays as it is.
    const Color shown = color.a == 0 ? Color() : color;
    return Format("<link={0}><b><color={1}>{2}</color></b></link>", link, shown.ToString(), keyword);
}

}  // namespace Vorlen::UI::UnitStatsHelper
