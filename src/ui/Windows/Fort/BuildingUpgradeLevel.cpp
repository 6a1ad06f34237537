/*
 * Presents the step from a building's present level to the next one and sends the purchase. Load
 * connects the button, Init stores the building and decides what to show, and ShowChanges compares
 * the two levels from that stored copy. OnBuyClick uses the same copy for the instance to upgrade,
 * so Init must come before a click.
 */
#include "ui/Windows/Fort/BuildingUpgradeLevel.h"

#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Fort/LeveledBuilding.h"
#include "ui/Windows/Stats/UnitStat.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingUpgradeLevel);

void BuildingUpgradeLevel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("levelCurrent", levelCurrent);
    fields.Required("levelNext", levelNext);
    fields.Required("statElementSet", statElementSet);
    fields.Required("upgradeButton", upgradeButton);
}

void BuildingUpgradeLevel::Load() {
    upgradeButton->OnBuy.Add(this, &BuildingUpgradeLevel::OnBuyClick);
}

void BuildingUpgradeLevel::Init(const FortBuildingData& building, bool isFirstInit, bool allRequirementsMet,
                                bool maxLevelReached) {
    fortBuildingData = building;
    const auto upgrade = Meta::FindUpgrade(building.linkToUnit);
    // True while a further stage exists, whatever the requirements say: with a maximum of 5, level
    // 4 is ready and level 5 is not. It also implies that upgrade is not null, on which the cost
    // lookup below relies.
    readyToUpgrade = upgrade && std::cmp_less(building.level, upgrade->GetMaxAvailableLevel());

    levelCurrent->Localize("#unit_level", building.level);
    levelNext->GetObject().SetActive(readyToUpgrade);
    upgradeButton->GetObject().SetActive(readyToUpgrade && allRequirementsMet && !maxLevelReached);
    // Clears the rows of an earlier building or level, which would otherwise stay on display.
    if (!readyToUpgrade) return statElementSet->Clear();

    levelNext->Localize("#unit_level_upgrade_header", building.level + 1);
    ShowChanges(isFirstInit);
    upgradeButton->Init(upgrade->GetNextUpgradeStage(building.level).cost, true);
}

void BuildingUpgradeLevel::ShowChanges(bool isFirstInit) {
    const LeveledBuilding current(fortBuildingData.linkToUnit, fortBuildingData.level);
    const LeveledBuilding next(fortBuildingData.linkToUnit, fortBuildingData.level + 1);

    // A copy, because the next step erases from it and the row table is used by other panels too.
    auto rows = BuildingStatRows();
    // Keeps a row when the next level has that figure and the parameter differs between the
    // levels. The first test also makes it valid to dereference next.Figure below.
    std::erase_if(rows, [&](const BuildingStatRow& row) {
        return !next.Figure(row.buildingParameter) ||
               !UnitStatsHelper::ParamChanged(row.buildingParameter, *current.unit, *next.unit, current.percentages,
                                              next.percentages);
    });
    statElementSet->InitFrom<UnitStatUpgrade>(rows, [&](UnitStatUpgrade& stat, const BuildingStatRow& row) {
        stat.InitForBuilding(row, *current.Figure(row.buildingParameter), *next.Figure(row.buildingParameter),
                             isFirstInit);
    });
}

void BuildingUpgradeLevel::OnBuyClick() {
    // Sets the flag and reads its old value in one step, so a second click while a request is
    // pending sends nothing. Always clears it after success and failure alike, so the player can
    // try again. The stored level is not changed here; it changes with the next Init.
    if (std::exchange(upgradeInProgress, true)) return;
    Services::ProfileManager()
        .Buildings()
        .UpBuildingLevel(fortBuildingData.instanceId)
        .Fail(this,
              [](const Failure& failure) { Log::Error("Error while trying to level up: {0}", failure.Message()); })
        .Always(this, [this] { upgradeInProgress = false; });
}

}  // namespace Vorlen::UI
