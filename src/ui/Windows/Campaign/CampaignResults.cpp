/*
 * Shows the victory or defeat panel and runs the reward through a single button. What a press does
 * depends on whether the profile still reports a completed campaign: if so, it finishes the
 * campaign, opens the loot box and then lists the drops; if not, it closes the window.
 */
#include "ui/Windows/Campaign/CampaignResults.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::UI {

VORLEN_WINDOW(CampaignResults, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void CampaignResults::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("victoryPanel", victoryPanel);
    fields.Required("defeatPanel", defeatPanel);
    fields.Required("buttonContinue", buttonContinue);
    fields.Required("buttonContinueText", buttonContinueText);
    fields.Required("rewardElementSet", rewardElementSet);
    fields.Required("closedLootbox", closedLootbox);
}

void CampaignResults::OnLoad() {
    buttonContinue->OnClick.Add(this, &CampaignResults::OnButton);
    buttonContinueText->SetText(Localized("#open_campaign_victory_lootbox_button_text"));
    // The look before the claim: no rewards and a closed box. ShowRewards later reverses both and
    // changes the button's text.
    rewardElementSet->Clear();
    closedLootbox->SetActive(true);
}

void CampaignResults::OnShowing() {
    // Any result other than UserWon shows the defeat panel, so exactly one of the two is active.
    victoryPanel->SetActive(initData == CampaignResultType::UserWon);
    defeatPanel->SetActive(initData != CampaignResultType::UserWon);
}

void CampaignResults::OnButton() {
    IProfileCampaign& campaign = Services::ProfileManager().Campaign();
    if (!campaign.IsCompleted()) {
        StackingHide();
        return;
    }
    campaign.FinishCampaign().Done(this, [this](const CampaignCompletionResult& result) {
        // The result is captured by value, because the inner callback runs once the loot box
        // window is done, when the reference may no longer be valid.
        Services::MetaUI().ShowOpenLootBoxWindow(result.drop, result.lootBoxLink).Done(this, [this, result] {
            ShowRewards(result.drop);
        });
    });
}

void CampaignResults::ShowRewards(const std::vector<Drop>& drops) {
    buttonContinueText->SetText(Localized("#close_campaign_victory_window_button_text"));
    rewardElementSet->InitFrom<LootBoxReward>(drops,
                                              [](LootBoxReward& reward, const Drop& drop) { reward.SetUp(drop); });
    closedLootbox->SetActive(false);
}

}  // namespace Vorlen::UI
