/*
 * Shows the basic figures of a building type that need no built instance. BuildingStats asks the
 * fort settings which figures belong to the unit's type and makes one BuildingStatIcon for each;
 * the icon gets its number from BasicStat and keeps a tooltip key, which is translated when the
 * tooltip is asked for.
 */
#include "ui/Windows/Fort/BuildingStats.h"

#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingStatIcon);
VORLEN_COMPONENT(BuildingStats);

namespace {

// Health and damage come straight from the unit. Barrack slots are those of level 1, or 0 for a
// building without an upgrade entry. A parameter not handled here also gives 0, so a new one in
// the settings needs a case of its own.
int64_t BasicStat(BuildingParameter parameter, const Unit& building) {
    if (parameter == BuildingParameter::Health) return building.health;
    if (parameter == BuildingParameter::Damage) return building.damage;
    if (parameter != BuildingParameter::BarrackSlotsAmount) return 0;
    const auto upgrade = Meta::FindUpgrade(building);
    return upgrade ? upgrade->GetBarrackSlotsAmount(1) : 0;
}

}  // namespace

void BuildingStatIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("statText", statText);
}

void BuildingStatIcon::SetUp(const GameSettingsFort::BasicBuildingStatIcon& icon, const Unit& building) {
    iconImage->SetSprite(icon.icon);
    statText->SetText(ToText(BasicStat(icon.parameter, building)));
    tooltip = GetL10nTooltipKey(icon.parameter);
}

std::string BuildingStatIcon::GetTooltipText() const {
    return tooltip.empty() ? "" : Localized(tooltip);
}

void BuildingStats::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("statsSet", statsSet);
}

void BuildingStats::SetUp(const Unit& building) {
    const auto stats = Services::ConfigManager().GameSettings()->fort->GetBasicBuildingStatsToShow(building.unitType);
    statsSet->InitFrom<BuildingStatIcon>(stats.statsToShow,
                                         [&](BuildingStatIcon& stat, const auto& icon) { stat.SetUp(icon, building); });
}

}  // namespace Vorlen::UI
