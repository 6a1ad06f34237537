/*
 * Shows what a unit gains from its next level and sells that level. Load wires the two buttons,
 * TrySetupContent stores the link and fills the panel from the profile's present state, and
 * LevelUp buys for whichever link was stored last. After a purchase the panel does not refill
 * itself; it raises OnUpgraded and leaves the rest to its listeners.
 */
#include "ui/Windows/Army/UnitInfoPanelUpgradeLevel.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Portraits/UnitFacts.h"
#include "ui/Windows/Stats/UnitStat.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitInfoPanelUpgradeLevel);

void UnitInfoPanelUpgradeLevel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("levelUpgradeHeader", levelUpgradeHeader);
    fields.Required("statElementSet", statElementSet);
    fields.Required("upgradeButton", upgradeButton);
    cards.Describe(fields);
}

void UnitInfoPanelUpgradeLevel::Load() {
    backButton->OnClick.Add(this, [this] { OnBackButton.Raise(); });
    upgradeButton->OnBuy.Add(this, &UnitInfoPanelUpgradeLevel::LevelUp);
}

bool UnitInfoPanelUpgradeLevel::TrySetupContent(const LinkToUnit& link, bool isFirstInit) {
    linkToUnit = link;
    const UnitState state = Services::ProfileManager().Units().GetUnitStateForLink(link);
    const bool hasRecord = UnitFacts::Record(state) != nullptr;
    const bool canRise = !UnitFacts::IsAtMaxLevel(state);
    upgradeButton->GetObject().SetActive(canRise);
    // There is no further level to look up past the maximum, so the header, stats and cards keep
    // their former content; only the link and the visibility of the buy button have changed.
    if (!canRise) return false;

    levelUpgradeHeader->Localize("#unit_level_upgrade_header", UnitFacts::ShownLevel(link, state.level + 1));
    if (hasRecord) {
        ShowStats(state, isFirstInit);
    } else {
        // Without a record there are no stats to compare, and rows left from the unit shown before
        // would be misleading.
        statElementSet->Clear();
    }
    cards.Show(state);

    const auto levels = Services::ConfigManager().GetUnitLevels(link);
    const UnitLevels::UnitLevel next = levels->GetLevel(state.level + 1);
    // Holding exactly the required cards is enough: 10 against a cost of 10 gives true, 9 gives
    // false.
    upgradeButton->Init(levels->linkToResource, next.costResource, int64_t{state.cards} >= next.costCards);
    return true;
}

// Call it only for a unit with a record and a next level, because both configs are dereferenced.
void UnitInfoPanelUpgradeLevel::ShowStats(const UnitState& state, bool isFirstInit) {
    using namespace UnitStatsHelper;
    const auto current = GetUnitConfig(state);
    const auto next = GetUnitConfig(state.linkToUnit, state.level + 1);
    const auto fill = [&](UnitStatUpgrade& row, const GameSettingsUI::UnitParameterIcon& icon) {
        row.InitForUnit(icon, GetParamFromUnit(icon.unitParameter, *current),
                        GetParamFromUnit(icon.unitParameter, *next), isFirstInit);
    };
    statElementSet->InitFrom<UnitStatUpgrade>(UnitFacts::ParametersToShow(*current), fill);
}

void UnitInfoPanelUpgradeLevel::LevelUp() {
    Services::ProfileManager().Units().UnitLevelUp(linkToUnit).Done(this, [this] { OnUpgraded.Raise(); });
}

}  // namespace Vorlen::UI
