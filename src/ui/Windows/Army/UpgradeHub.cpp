/*
 * Runs the hub window in which the player picks a unit to upgrade. OnLoad hands the tabs to the
 * selector once, while OnShowing fills both sets of portrait buttons anew from the profile, so
 * changes made in between are picked up. A click leads to Open, which passes the available units
 * of the same set on to the upgrade window.
 */
#include "ui/Windows/Army/UpgradeHub.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "engine/render/Sprite.h"
#include "ui/Windows/Controls/TabSelector.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Portraits/UnitPortraitButton.h"

namespace Vorlen::UI {

VORLEN_WINDOW(UpgradeHub, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

void UpgradeHub::Tab::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Required("nameKey", nameKey);
    fields.Add("isComingSoon", isComingSoon);
    fields.Add("sectionRoot", sectionRoot);
    fields.Add("hasNotification", hasNotification);
    fields.Add("notificationType", notificationType);
}

std::optional<NotificationType> UpgradeHub::Tab::GetNotificationType() const {
    // The type has a value even when the tab has no notification, so the flag decides whether it
    // counts.
    return hasNotification ? std::optional(notificationType) : std::nullopt;
}

void UpgradeHub::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("tabSelector", tabSelector);
    fields.Required("tabs", tabs);
    fields.Required("unitButtonsElementSet", unitButtonsElementSet);
    fields.Required("gorlassesButtonsElementSet", gorlassesButtonsElementSet);
}

void UpgradeHub::OnLoad() {
    backButton->OnClick.Add(this, &UpgradeHub::StackingHide);
    std::vector<std::shared_ptr<const ITab>> shared;
    // The selector gets shared copies, so a later change to an element of tabs would not reach it.
    for (const Tab& tab : tabs) shared.push_back(std::make_shared<Tab>(tab));
    tabSelector->Init(0, shared);
}

void UpgradeHub::OnShowing() {
    Fill(*unitButtonsElementSet, false);
    Fill(*gorlassesButtonsElementSet, true);
}

void UpgradeHub::Fill(ElementSet& buttons, bool gorlasses) {
    const auto units = Services::ProfileManager().Units().GetAllUnitsOfCurrentRace(gorlasses);
    buttons.InitFrom<UnitPortraitButton>(units, [&](UnitPortraitButton& button, const UnitState& state) {
        button.Init(state);
        // The subscription lasts for one showing, since the next one fills the sets and subscribes
        // again. The handler holds its own copies of the list and the link, because the locals of
        // Fill are gone by the time of a click.
        whileShown += button.OnButtonClick.Add(this, [this, units, link = state.linkToUnit] { Open(units, link); });
    });
}

/// Locked units are left out of the paging.
void UpgradeHub::Open(std::vector<UnitState> units, const LinkToUnit& unit) {
    std::erase_if(units, [](const UnitState& state) { return state.Availability() != UnitAvailability::Available; });
    // The index must count within the shortened list. From A, a locked B and C, a click on C gives
    // index 1, not 2. A click on B finds nothing, so no window opens.
    const auto found = std::ranges::find(units, unit, &UnitState::linkToUnit);
    if (found != units.end()) Services::MetaUI().ShowUnitUpgrade(units, static_cast<int32_t>(found - units.begin()));
}

}  // namespace Vorlen::UI
