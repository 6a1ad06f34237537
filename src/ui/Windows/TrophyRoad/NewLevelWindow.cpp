/*
 * Shows a new level in two passes, told apart by the state. The first offers the closed chest, and
 * the main button opens it in another window. When this window is shown again, OnShowing lists the
 * drop and the button closes the window.
 */
#include "ui/Windows/TrophyRoad/NewLevelWindow.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::UI {

VORLEN_WINDOW(NewLevelWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void NewLevelWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("levelText", levelText);
    fields.Required("lootboxImage", lootboxImage);
    fields.Required("mainButton", mainButton);
    fields.Required("mainButtonText", mainButtonText);
    fields.Required("rewardElementSet", rewardElementSet);
    fields.Required("menuUnlocksContainer", menuUnlocksContainer);
    fields.Required("menuTransitionUnlockedTitle", menuTransitionUnlockedTitle);
}

IPromise<> NewLevelWindow::ClosePromise() {
    // Made on first request, and shared by later callers until the window closes.
    if (!closePromise) closePromise = Deferred<>::GetFromPool();
    return closePromise;
}

void NewLevelWindow::Hide() {
    StackingHide().Done(this, [this] {
        // Taken out of the member before resolving, so that a later opening gets a new promise. If
        // nobody asked for one, there is nothing to resolve.
        if (closePromise) std::exchange(closePromise, {}).Resolve();
    });
}

void NewLevelWindow::OnLoad() {
    mainButton->OnClick.Add(this, &NewLevelWindow::OnMainButtonClick);
    menuTransitionUnlockedTitle->Localize("#level_up_menu_transition_unlocked");
}

void NewLevelWindow::OnShowing() {
    const bool opened = state == NewLevelWindowState::ShowingRewards;
    levelText->SetText(ToText(initData.newLevel));
    menuUnlocksContainer->SetActive(false);
    lootboxImage->SetEnabled(!opened);
    mainButtonText->Localize(opened ? "#level_up_continue_button" : "#level_up_collect_lootbox_button");
    if (opened) return rewardElementSet->InitFrom<LootBoxReward>(initData.drop, &LootBoxReward::SetUp);

    // Removes rewards that an earlier opening may have left in the list.
    rewardElementSet->Clear();
    if (!initData.reward.HasValue()) return;
    if (const auto chest = Services::BundlesManager().GetByLink<LootBox>(initData.reward)) {
        lootboxImage->SetSprite(chest->lootBoxClosedImage);
    }
}

void NewLevelWindow::OnMainButtonClick() {
    if (state == NewLevelWindowState::ShowingRewards) return Hide();
    // Set before the chest's window opens, so that the next OnShowing already takes the rewards
    // branch.
    state = NewLevelWindowState::ShowingRewards;
    Services::CommonUI().ShowOpenLootBoxWindow(initData.drop, initData.reward);
}

}  // namespace Vorlen::UI
