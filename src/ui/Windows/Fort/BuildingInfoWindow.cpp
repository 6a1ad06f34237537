/*
 * Shows one building either as an upgrade offer or, at the highest level, as a plain description.
 * SetUp rebuilds the whole window from initData, and runs both on showing and when the profile
 * reports a change to this same building. It first picks the level panels, then lets
 * ShowRequirements list what is still unmet, and from that answer decides on the unlocked
 * buildings, the okay button and the buy button. OnLoad must have run before, as it stores the
 * fort manager that SetUp asks whether an upgrade is possible.
 */
#include "ui/Windows/Fort/BuildingInfoWindow.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Windows/Controls/HeaderRight.h"
#include "ui/Windows/Fort/BuildingIcon.h"
#include "ui/Windows/Fort/BuildingUpgradeRequirement.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BuildingInfoWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void BuildingInfoWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("closeButtons", closeButtons);
    fields.Required("titleText", titleText);
    fields.Required("levelText", levelText);
    fields.Required("levelUpgradePanel", levelUpgradePanel);
    fields.Required("buildingUpgradeRequirements", buildingUpgradeRequirements);
    fields.Required("unlockedBuildingsSet", unlockedBuildingsSet);
    fields.Required("buildingUpgradeRequirementsPanel", buildingUpgradeRequirementsPanel);
    fields.Required("headerRight", headerRight);
    fields.Required("okayButton", okayButton);
    fields.Required("maxLevelPanel", maxLevelPanel);
    fields.Required("currentlevelIcon", currentlevelIcon);
    fields.Required("nextLevelIcon", nextLevelIcon);
    fields.Required("levelUpPanelRoot", levelUpPanelRoot);
}

void BuildingInfoWindow::OnLoad() {
    fortManager = &Services::FortManager();
    // Hooks up the panel's buy button once; Init, which runs on each SetUp, adds no handler, so
    // repeated refreshes don't stack them.
    levelUpgradePanel->Load();
    for (const auto& button : closeButtons) button->OnClick.Add(this, [this] { StackingHide(); });
    headerRight->InitWithoutButtons();
}

void BuildingInfoWindow::OnShowing() {
    SetUp();
    whileShown +=
        Services::ProfileManager().Buildings().OnBuildingDataChanged.Add(this, [this](const FortBuildingData& changed) {
            // The event reports changes of any building, so those with another instanceId are
            // dropped. For this one the new data must replace initData before SetUp, which reads
            // nothing else to learn the level.
            if (changed.instanceId != initData.instanceId) return;
            initData = changed;
            SetUp();
        });
}

void BuildingInfoWindow::OnHiding() {
    if (fortManager) fortManager->UnselectAll();
}

void BuildingInfoWindow::SetUp() {
    if (!fortManager) return;
    const Unit& unit = *Services::ConfigManager().GetUnit(initData.linkToUnit);
    const uint32_t level = initData.level;
    const bool canUpgrade = fortManager->CanUpgrade(initData);
    // The comparison is by value even if one side is signed and the other unsigned. With a default
    // maximum of 10, level 9 still gives an offer and level 10 gives the description.
    const bool highest =
        std::cmp_greater_equal(level, Services::BundlesManager().GetByType<BuildingLevels>()->defaultMaxLevel);

    levelUpPanelRoot->SetActive(!highest);
    maxLevelPanel->GetObject().SetActive(highest);
    levelText->SetText(ToText(level));
    if (highest) {
        maxLevelPanel->SetUp(initData);
        titleText->Localize("#unit_upgrade_max_level_reached");
    } else {
        titleText->Localize("#unit_level_upgrade_header", level + 1);
    }
    currentlevelIcon->SetSprite(unit.GetBuildingIcon(level));
    nextLevelIcon->SetSprite(unit.GetBuildingIcon(level + 1));

    // ShowRequirements returns true when canUpgrade is false, since it then has nothing to list.
    // That is why onOffer tests both flags and not the result alone.
    const bool allRequirementsMet = ShowRequirements(canUpgrade);
    const bool onOffer = canUpgrade && allRequirementsMet;
    // Just a headquarters with an upgrade on offer can unlock buildings. Going from level 4 to 5,
    // the list holds what level 5 adds; in other cases it is empty and its set is hidden.
    const auto unlocked =
        onOffer && unit.isHeadquarters ? GetUnlockedByHQBuildings(level + 1) : std::vector<LinkToUnit>();
    unlockedBuildingsSet->GetObject().SetActive(!unlocked.empty());
    unlockedBuildingsSet->InitFrom<BuildingIcon>(
        unlocked, [](BuildingIcon& icon, const LinkToUnit& link) { icon.Init(link, 1); });
    okayButton->GetObject().SetActive(highest || !onOffer);
    levelUpgradePanel->Init(initData, true, allRequirementsMet, highest);
}

bool BuildingInfoWindow::ShowRequirements(bool canUpgrade) {
    std::vector<LevelRequirement> unmet;
    // The upgrade is looked up just when canUpgrade is true; otherwise the list stays empty, the
    // panel is hidden and the result is true.
    if (canUpgrade) unmet = Meta::FindUpgrade(initData.linkToUnit)->GetNextUpgradeStage(initData.level).requirements;
    // Drops the requirements already met, so that the player sees just what still blocks the
    // upgrade. The actual level is an output the check demands, and is not used here.
    std::erase_if(unmet, [](const LevelRequirement& requirement) {
        int32_t actualLevel = 0;
        return Services::ProfileManager().Buildings().IsBuildingUpgradeRequirementMet(requirement, actualLevel);
    });
    buildingUpgradeRequirementsPanel->SetActive(!unmet.empty());
    buildingUpgradeRequirements->InitFrom<BuildingUpgradeRequirement>(unmet, &BuildingUpgradeRequirement::SetUp);
    return unmet.empty();
}

// Compares the allowed amount at hqLevel with the one a level lower. For hqLevel 5, a building
// allowed twice at 4 and three times at 5 is listed, and one allowed three times at both is not.
// hqLevel must be at least 1, because the unsigned subtraction would wrap at 0; SetUp passes level
// + 1.
std::vector<LinkToUnit> BuildingInfoWindow::GetUnlockedByHQBuildings(uint32_t hqLevel) {
    std::vector<LinkToUnit> unlocked;
    for (const LinkToUnit& link : Services::ConfigManager().GameSettings()->fort->unitsForShop) {
        const auto upgrade = Meta::FindUpgrade(link);
        if (upgrade && upgrade->GetMaxAmount(hqLevel - 1) < upgrade->GetMaxAmount(hqLevel)) unlocked.push_back(link);
    }
    return unlocked;
}

}  // namespace Vorlen::UI
