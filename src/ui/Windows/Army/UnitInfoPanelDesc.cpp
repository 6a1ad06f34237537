/*
 * Fills the panel that describes a unit: cards, text with keyword links, stats, and the button
 * towards the next level or tier. SetupContent receives a tier cost exactly when a promotion is on
 * offer, and that cost alone decides which button shows. Both buttons raise the same event, and
 * the owner chooses the panel to open. A click on a keyword in the text leads to its tooltip.
 */
#include "ui/Windows/Army/UnitInfoPanelDesc.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "ui/Windows/Army/Keywords.h"
#include "ui/Windows/Controls/CostResourceIcon.h"
#include "ui/Windows/Portraits/UnitFacts.h"
#include "ui/Windows/Stats/UnitStat.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"
#include "ui/Windows/Text/ClickableText.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

namespace {

// Covers the skills and perks available at the unit's present level, so the text can grow as it
// rises.
std::string DescriptionOf(const UnitState& state, const Unit& unit) {
    std::vector<std::string> keywords;
    for (const auto& skill : unit.GetAvailableAtLevelSkills(state.level)) {
        keywords.push_back(UnitStatsHelper::GetSkillKeyword(skill));
    }
    for (const auto& perk : unit.GetAvailableAtLevelPerks(state.level)) {
        keywords.push_back(UnitStatsHelper::GetPerkKeyword(perk));
    }

    std::string text = Localized(Unit::GetKeyDescription(state.linkToUnit));
    // The key depends on the number of keywords: two skills and one perk give "#skill_keywords_3",
    // filled with the skills first. With none, no such key is looked up.
    if (!keywords.empty()) text += "\n" + Localized(Format("#skill_keywords_{0}", keywords.size()), keywords);
    return text;
}

}  // namespace

VORLEN_COMPONENT(UnitInfoPanelDesc);

void UnitInfoPanelDesc::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("statListSet", statListSet);
    fields.Required("levelUpButton", levelUpButton);
    fields.Add("upgradeTierButton", upgradeTierButton);
    fields.Add("upgradeTierCost", upgradeTierCost);
    fields.Required("descriptionText", descriptionText);
    fields.Required("keywordTooltipHolder", keywordTooltipHolder);
    fields.Add("windowRect", windowRect);
    fields.Add("showKeywordTooltips", showKeywordTooltips);
    cards.Describe(fields);
}

void UnitInfoPanelDesc::OnCreate() {
    const auto raise = [this] { OnLevelUpButton.Raise(); };
    levelUpButton->OnClick.Add(this, raise);
    if (upgradeTierButton) upgradeTierButton->OnClick.Add(this, raise);
    // Read once at creation, so a later change of showKeywordTooltips has no effect on clicks.
    if (showKeywordTooltips) descriptionText->OnLinkClick.Add(this, &UnitInfoPanelDesc::ShowKeywordTooltip);
}

void UnitInfoPanelDesc::SetupContent(const LinkToUnit& unitLink, bool isFirstInit,
                                     const std::optional<Cost>& tierUpgradeCost) {
    // Taken afresh from the profile by link, not from the list that UnitInfo pages through.
    const UnitState state = Services::ProfileManager().Units().GetUnitStateForLink(unitLink);
    const auto unit = UnitStatsHelper::GetUnitConfig(state);
    cards.Show(state);
    levelUpButton->GetObject().SetActive(!tierUpgradeCost);
    if (upgradeTierButton) upgradeTierButton->GetObject().SetActive(tierUpgradeCost.has_value());
    // The button and the cost label are optional fields, so each is checked before use.
    if (upgradeTierCost && tierUpgradeCost) {
        upgradeTierCost->Init(tierUpgradeCost->value, tierUpgradeCost->linkToResource);
    }

    descriptionText->SetText(unit ? DescriptionOf(state, *unit) : "");
    // Without a config the stats are cleared along with the text, or those of the previous unit
    // would remain.
    if (!unit) return statListSet->Clear();
    statListSet->InitFrom<UnitStat>(UnitFacts::ParametersToShow(*unit), [&](UnitStat& row, const auto& parameter) {
        row.Init(parameter, UnitStatsHelper::GetParamFromUnit(parameter.unitParameter, *unit), isFirstInit);
    });
}

void UnitInfoPanelDesc::ShowKeywordTooltip(const std::string& id, Vector2 pointer) {
    // The holder is moved to the pointer first, because the tooltip is given it as its place. An
    // id of "stun" leads to the key "#stun_tooltip".
    keywordTooltipHolder->GetObject().SetPosition(Vector3(pointer, 0));
    TooltipsController::ShowTooltip(windowRect.Get(), *keywordTooltipHolder, std::nullopt,
                                    Localized("#" + id + "_tooltip"));
}

}  // namespace Vorlen::UI
