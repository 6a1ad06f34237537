/*
 * Fills the description panel of one building from its saved data: texts first, then a list of
 * present figures. SetUp walks the shared table of stat rows, works out a value for each row by
 * the parameter it names, and shows just the rows whose value is not zero.
 */
#include "ui/Windows/Fort/BuildingInfoPanelDesc.h"

#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Windows/Fort/LeveledBuilding.h"
#include "ui/Windows/Stats/UnitStat.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingInfoPanelDesc);

void BuildingInfoPanelDesc::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("levelText", levelText);
    fields.Add("descriptionText", descriptionText);
    fields.Required("statListSet", statListSet);
}

void BuildingInfoPanelDesc::SetUp(const FortBuildingData& building) {
    // Both texts are optional in Describe, so each is tested before use; statListSet is required
    // and is used without a test.
    if (descriptionText) descriptionText->Localize(Unit::GetKeyDescription(building.linkToUnit));
    if (levelText) levelText->Localize("#unit_level", building.level);

    const LeveledBuilding leveled(building.linkToUnit, building.level);
    // Two parameters bypass the general lookup: the points income is read from the unit itself,
    // and a barrack's resource income comes from GetSpawnIncome. A figure the building lacks
    // becomes 0, which hides its row below.
    const auto valueOf = [&](BuildingParameter parameter) -> float {
        if (parameter == BuildingParameter::BuildingPointsIncome) return leveled.unit->buildingPointsIncome;
        if (parameter == BuildingParameter::ResourcesIncome && leveled.unit->isBarrack) {
            return Meta::GetSpawnIncome(building);
        }
        return leveled.Figure(parameter).value_or(0);
    };
    const auto& rows = BuildingStatRows();
    statListSet->InitFrom<UnitStat>(rows, [&](UnitStat& stat, const BuildingStatRow& row) {
        const float value = valueOf(row.buildingParameter);
        stat.GetObject().SetActive(value != 0);
        if (value != 0) stat.Init(row, value, true);
    });
}

}  // namespace Vorlen::UI
