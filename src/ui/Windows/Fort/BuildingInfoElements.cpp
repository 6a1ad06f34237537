/*
 * Fills the parts of a building's info and upgrade views from its link and level. LeveledBuilding
 * gathers the config of one level, and Figure reads a single parameter from it or says that there
 * is none. The upgrade view compares two such levels and lists what changes, while the description
 * lists the figures of one level. Both take their rows, and the order of them, from the same UI
 * settings. A purchase goes to the profile's buildings, with a flag that holds off further clicks
 * meanwhile.
 */
#include "ui/Windows/Fort/BuildingInfoElements.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Stats/UnitStat.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuildingUpgradeLevel);
VORLEN_COMPONENT(BuildingInfoPanelDesc);
VORLEN_COMPONENT(BuildingUpgradeRequirement);
VORLEN_COMPONENT(BuildingIcon);

namespace {

using ParameterIcon = GameSettingsUI::BuildingParameterIcon;

/// A building at one of its levels.
struct LeveledBuilding {
    LeveledBuilding(const LinkToUnit& link, uint32_t level)
        : level(level),
          unit(UnitStatsHelper::GetUnitConfig(link, level)),
          percentages(Services::BundlesManager().GetByType<BuildingLevels>()->GetLevel(level)) {}

    /// The two incomes are in percent. Nothing for a figure that the building does not have.
    std::optional<float> Figure(BuildingParameter parameter) const {
        // Indexed by the level itself, so a list of 5 widths covers levels 0 to 4.
        const auto& widths = Services::ConfigManager().GameSettings()->fort->buildAreaWidthPerHeadquaterLevel;
        switch (parameter) {
            case BuildingParameter::BuildingPointsIncome:
                return percentages.buildingPointsIncome;
            case BuildingParameter::ResourcesIncome:
                // Only barracks have this income; other buildings yield nothing, which drops the
                // row from both lists.
                if (unit->isBarrack) return percentages.spawnResourceIncomePer10Ticks;
                return std::nullopt;
            case BuildingParameter::BarrackSlotsAmount:
                // A unit without an upgrade entry has no slot count, even if it is a barrack.
                if (const auto upgrade = Meta::FindUpgrade(*unit); upgrade && unit->isBarrack) {
                    return upgrade->GetBarrackSlotsAmount(level);
                }
                return std::nullopt;
            case BuildingParameter::BuildingZoneSize:
                // The bound matters for the upgrade view, which also asks for the level after the
                // current one.
                if (unit->isHeadquarters && level < widths.size()) return widths[level];
                return std::nullopt;
            default:
                return UnitStatsHelper::GetParamFromBuilding(parameter, *unit);
        }
    }

    uint32_t level;
    std::shared_ptr<const Unit> unit;
    // The row of BuildingLevels for this level, shared by all buildings, unlike the unit's own
    // config.
    BuildingLevel percentages;
};

}  // namespace

void BuildingUpgradeLevel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("levelCurrent", levelCurrent);
    fields.Required("levelNext", levelNext);
    fields.Required("statElementSet", statElementSet);
    fields.Required("upgradeButton", upgradeButton);
}

void BuildingUpgradeLevel::Load() {
    // Subscribed here and not in Init, which may run many times and would add the handler again
    // each time.
    upgradeButton->OnBuy.Add(this, &BuildingUpgradeLevel::OnBuyClick);
}

// Shows the current level and, if the building can go higher, the next level with its changes and
// cost. At level 4 of 5 available the header names level 5 and the price is that of the stage
// after 4.
void BuildingUpgradeLevel::Init(const FortBuildingData& building, bool isFirstInit, bool allRequirementsMet,
                                bool maxLevelReached) {
    fortBuildingData = building;
    const auto upgrade = Meta::FindUpgrade(building.linkToUnit);
    // False as well when no upgrade is found, so past the early return below `upgrade` can be
    // dereferenced. The comparison is by value even if the two levels differ in signedness.
    readyToUpgrade = upgrade && std::cmp_less(building.level, upgrade->GetMaxAvailableLevel());

    levelCurrent->Localize("#unit_level", building.level);
    levelNext->GetObject().SetActive(readyToUpgrade);
    // Unmet requirements hide only the button; the next level and its changes stay visible.
    upgradeButton->GetObject().SetActive(readyToUpgrade && allRequirementsMet && !maxLevelReached);
    // Rows left from an earlier building are cleared, and no config is asked for a level beyond
    // the last.
    if (!readyToUpgrade) return statElementSet->Clear();

    levelNext->Localize("#unit_level_upgrade_header", building.level + 1);
    ShowChanges(isFirstInit);
    upgradeButton->Init(upgrade->GetNextUpgradeStage(building.level).cost, true);
}

void BuildingUpgradeLevel::ShowChanges(bool isFirstInit) {
    const LeveledBuilding current(fortBuildingData.linkToUnit, fortBuildingData.level);
    const LeveledBuilding next(fortBuildingData.linkToUnit, fortBuildingData.level + 1);

    // A copy, since rows are erased from it and the settings are shared.
    auto rows = Services::ConfigManager().GameSettings()->ui->buildingParametersToShow;
    std::erase_if(rows, [&](const ParameterIcon& row) {
        // Keeps a row only if the next level has the figure and the parameter changes. Both
        // figures are dereferenced below, so a parameter found at the next level must exist at the
        // current one too.
        return !next.Figure(row.buildingParameter) ||
               !UnitStatsHelper::ParamChanged(row.buildingParameter, *current.unit, *next.unit, current.percentages,
                                              next.percentages);
    });
    statElementSet->InitFrom<UnitStatUpgrade>(rows, [&](UnitStatUpgrade& stat, const ParameterIcon& row) {
        stat.InitForBuilding(row, *current.Figure(row.buildingParameter), *next.Figure(row.buildingParameter),
                             isFirstInit);
    });
}

void BuildingUpgradeLevel::OnBuyClick() {
    // A click during a running upgrade ends here, so one purchase sends one request.
    if (std::exchange(upgradeInProgress, true)) return;
    Services::ProfileManager()
        .Buildings()
        .UpBuildingLevel(fortBuildingData.instanceId)
        .Fail(this,
              [](const Failure& failure) { Log::Error("Error while trying to level up: {0}", failure.Message()); })
        .Always(this, [this] { upgradeInProgress = false; });
}

void BuildingInfoPanelDesc::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("levelText", levelText);
    fields.Add("descriptionText", descriptionText);
    fields.Required("statListSet", statListSet);
}

// Describes the building at its present level. The two texts are optional, the stat list is not.
void BuildingInfoPanelDesc::SetUp(const FortBuildingData& building) {
    if (descriptionText) descriptionText->Localize(Unit::GetKeyDescription(building.linkToUnit));
    if (levelText) levelText->Localize("#unit_level", building.level);

    const LeveledBuilding leveled(building.linkToUnit, building.level);
    // Replaces the percentages that Figure gives for the two incomes with the unit's own points
    // income and the barrack's spawn income. Everything else comes from Figure, with 0 for a
    // figure the building lacks.
    const auto valueOf = [&](BuildingParameter parameter) -> float {
        if (parameter == BuildingParameter::BuildingPointsIncome) return leveled.unit->buildingPointsIncome;
        if (parameter == BuildingParameter::ResourcesIncome && leveled.unit->isBarrack) {
            return Meta::GetSpawnIncome(building);
        }
        return leveled.Figure(parameter).value_or(0);
    };
    const auto& rows = Services::ConfigManager().GameSettings()->ui->buildingParametersToShow;
    statListSet->InitFrom<UnitStat>(rows, [&](UnitStat& stat, const ParameterIcon& row) {
        const float value = valueOf(row.buildingParameter);
        // The set has just activated the row, so one with a value of 0 is hidden again here. It
        // keeps its place in the set, and the next SetUp can show it.
        stat.GetObject().SetActive(value != 0);
        if (value != 0) stat.Init(row, value, true);
    });
}

void BuildingUpgradeRequirement::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("levelNeeded", levelNeeded);
    fields.Required("typeName", typeName);
}

// The level is either the player's or the headquarters', and usePlayerLevel decides which of the
// two is named.
void BuildingUpgradeRequirement::SetUp(const LevelRequirement& requirement) {
    levelNeeded->Localize("#unit_level", requirement.level);
    typeName->Localize(requirement.usePlayerLevel ? "#requirement_player_level" : "#requirement_hq_level");
}

void BuildingIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("icon", icon);
}

void BuildingIcon::Init(const LinkToUnit& building, uint32_t level) {
    link = building;
    icon->SetSprite(Services::ConfigManager().GetUnit(link)->GetBuildingIcon(level));
}

std::string BuildingIcon::GetTooltipText() const {
    return Localized(Unit::GetKeyName(link));
}

}  // namespace Vorlen::UI
