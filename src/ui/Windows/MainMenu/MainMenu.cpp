/*
 * Wires the menu's buttons to the MetaUI calls that open the other windows. OnLoad attaches the
 * handlers, and the window itself keeps no state besides its button handles. Buttons without a
 * screen share one handler that shows a tooltip. When the menu has appeared, it gives a waiting
 * unit presentation its chance to show.
 */
#include "ui/Windows/MainMenu/MainMenu.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_WINDOW(MainMenu, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

void MainMenu::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("missionsButton", missionsButton);
    fields.Required("clansButton", clansButton);
    fields.Required("newsButton", newsButton);
    fields.Required("offersButton", offersButton);
    fields.Required("profileButton", profileButton);
    fields.Required("settingsButton", settingsButton);
    fields.Required("inventoryButton", inventoryButton);
    fields.Required("inboxButton", inboxButton);
    fields.Required("arenaButton", arenaButton);
    fields.Required("goEditModeButton", goEditModeButton);
    fields.Required("goCampaignButton", goCampaignButton);
    fields.Required("achievButton", achievButton);
    fields.Required("shopButton", shopButton);
    fields.Required("racesButton", racesButton);
    fields.Required("eventsButton", eventsButton);
    fields.Required("challengesButton", challengesButton);
    fields.Required("trophyRoadButton", trophyRoadButton);
    fields.Required("dailyBattlesButton", dailyBattlesButton);
}

void MainMenu::OnLoad() {
    using Services::MetaUI;
    arenaButton->OnClick.Add(this, [] { MetaUI().ShowArena(); });
    goEditModeButton->OnClick.Add(this, [] { MetaUI().ShowFortEditor(); });
    goCampaignButton->OnClick.Add(this, [] { MetaUI().ShowCampaignWindow(); });
    trophyRoadButton->OnClick.Add(this, [] { MetaUI().ShowTrophyRoadWindow(); });
    dailyBattlesButton->OnClick.Add(this, [] { MetaUI().ShowSelectDailyBattle(); });
    inventoryButton->OnClick.Add(this, [] { MetaUI().ShowUpgradeHub(); });
    settingsButton->OnClick.Add(this, [] { MetaUI().ShowPauseWindow(); });
    shopButton->OnClick.Add(this, [] { MetaUI().ShowShopWindow(0); });
    missionsButton->OnClick.Add(this, [] { MetaUI().ShowQuestsWindow(); });
    inboxButton->OnClick.Add(this, [] { MetaUI().ShowInboxWindow(); });
    // The player's id is read at the click, not on load, so the handler holds no stale copy.
    profileButton->OnClick.Add(this,
                               [] { MetaUI().ShowPlayerProfile(Services::ProfileManager().PlayerInfo().Value().id); });

    for (const auto& button : {clansButton, newsButton, offersButton, racesButton, achievButton, eventsButton}) {
        // The button is captured by value: the loop variable refers into a temporary list that is
        // gone once the loop ends, before a click can come.
        button->OnClick.Add(this, [this, button] { ShowComingSoon(*button); });
    }
    // Describe still requires this button, so the layout has to keep it even though it is removed
    // as soon as the window loads.
    challengesButton->GetObject().Destroy();
}

void MainMenu::OnShown() {
    Services::MetaUI().TryShowPendingUnitPresentation();
}

// Escape opens the same window as settingsButton, instead of closing the menu.
void MainMenu::HandleEscapeButton() {
    Services::MetaUI().ShowPauseWindow();
}

void MainMenu::ShowComingSoon(const Button& button) {
    TooltipsController::ShowTooltip(&RectTransform::Of(*this), RectTransform::Of(button), std::nullopt,
                                    Localized("#coming_soon"));
}

}  // namespace Vorlen::UI
