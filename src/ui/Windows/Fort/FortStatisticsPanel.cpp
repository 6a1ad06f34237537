/*
 * Lists how many buildings of each type a fort has. The three SetUp overloads form a chain: a
 * saved fort is resolved to its buildings, the buildings are counted by unit, and the units are
 * summed by type. The last one fills the element set with a BuildingStatisticLine for each icon
 * given, so the icons decide which types appear and in what order.
 */
#include "ui/Windows/Fort/FortStatisticsPanel.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingStatisticLine);
VORLEN_COMPONENT(FortStatisticsPanel);

void BuildingStatisticLine::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("buildingIcon", buildingIcon);
    fields.Required("buildingNameLabel", buildingNameLabel);
    fields.Required("buildingCountLabel", buildingCountLabel);
}

void BuildingStatisticLine::SetData(const GameSettingsUI::UnitTypeIcon& unitTypeIcon, uint32_t buildingsCount) {
    buildingIcon->SetSprite(unitTypeIcon.sprite);
    buildingNameLabel->Localize(GetL10nKey(unitTypeIcon.unitType));
    buildingCountLabel->SetText(ToText(buildingsCount));
}

const FortStatisticsPanel::Icons& FortStatisticsPanel::DefaultIcons() {
    return Services::ConfigManager().GameSettings()->ui->enemyFortInfoToShow;
}

void FortStatisticsPanel::SetUp(const std::string& fortSave, const Icons& enemyFortInfoToShow) {
    const auto fort = Services::BundlesManager().GetByLink<PlayerFortData>(LinkToPlayerFortData(fortSave));
    if (fort) return SetUp(fort->buildings, enemyFortInfoToShow);
    // A save that cannot be resolved empties the panel, so the lines of a fort shown earlier do
    // not remain.
    GetComponent<ElementSet>()->Clear();
}

void FortStatisticsPanel::SetUp(const std::vector<FortBuildingData>& buildings, const Icons& enemyFortInfoToShow) {
    std::map<LinkToUnit, uint32_t> amounts;
    for (const FortBuildingData& building : buildings) ++amounts[building.linkToUnit];
    SetUp(amounts, enemyFortInfoToShow);
}

void FortStatisticsPanel::SetUp(const std::map<LinkToUnit, uint32_t>& buildings, const Icons& enemyFortInfoToShow) {
    // Towers of two kinds are all towers: a type counts every building of it, not only those of its first kind.
    std::map<UnitType, uint32_t> counts;
    for (const auto& [link, amount] : buildings) {
        // Units that cannot be resolved are left out. Two towers of one kind and three of another
        // add up to 5 under their shared type.
        if (const auto unit = Services::BundlesManager().GetByLink<Unit>(link)) counts[unit->unitType] += amount;
    }
    // A type the fort lacks still gets its line, because looking it up in counts yields 0.
    GetComponent<ElementSet>()->InitFrom<BuildingStatisticLine>(
        enemyFortInfoToShow,
        [&](BuildingStatisticLine& line, const auto& icon) { line.SetData(icon, counts[icon.unitType]); });
}

}  // namespace Vorlen::UI
