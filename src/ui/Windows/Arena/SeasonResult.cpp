/*
 * Presents the end of a PvP season in two steps driven by one button. OnLoad works out the league
 * from the player's rating and shows it with a closed chest. The first press fetches the reward
 * and plays the opening of the chest, after which the drops are listed in its place; a later press
 * closes the window. lootboxOpened decides which of the two a press means.
 */
#include "ui/Windows/Arena/SeasonResult.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Windows/Arena/OwnPlayer.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::UI {

VORLEN_WINDOW(SeasonResult, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

void SeasonResult::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerText", headerText);
    fields.Required("userName", userName);
    fields.Required("userLevel", userLevel);
    fields.Required("userRatingInfo", userRatingInfo);
    fields.Required("userAvatar", userAvatar);
    fields.Required("leagueName", leagueName);
    fields.Required("leagueIcon", leagueIcon);
    fields.Required("rewardElementSet", rewardElementSet);
    fields.Required("closedLootbox", closedLootbox);
    fields.Required("buttonContinue", buttonContinue);
    fields.Required("buttonContinueText", buttonContinueText);
}

void SeasonResult::OnLoad() {
    const PvpRating rating = Services::ProfileManager().PvPSummary().Value().userRating;
    // The league is derived from the rating as the profile holds it at this moment, and kept for
    // OnButton, which needs its reward link.
    leagueCfg = Services::ConfigManager().GameSettings()->pvp->GetLeagueForRating(rating);

    headerText->SetText(Localized("#pvp_season_end_header"));
    ShowOwnPlayer(*userName, *userLevel, *userAvatar);
    userRatingInfo->SetUp(rating);
    leagueName->Localize(leagueCfg.nameKey);
    leagueIcon->SetSprite(leagueCfg.icon);
    rewardElementSet->Clear();
    closedLootbox->SetActive(true);
    const auto chest = Services::BundlesManager().GetByLink<LootBox>(leagueCfg.reward);
    Image* picture = closedLootbox->GetComponent<Image>();
    // Without a chest config or an Image the object keeps the picture it already has.
    if (chest && picture) picture->SetSprite(chest->lootBoxClosedImage);
    buttonContinueText->SetText(Localized("#pvp_season_end_open_lootbox"));
    buttonContinue->OnClick.Add(this, &SeasonResult::OnButton);
}

void SeasonResult::OnButton() {
    if (lootboxOpened) {
        StackingHide();
        return;
    }
    Services::ProfileManager().GetPvPSeasonReward().Done(this, [this](const std::vector<Drop>& drops) {
        // Set when the drops arrive and not at the press, so the window can't be closed by this
        // button before the reward is there.
        lootboxOpened = true;
        // The drops are captured by value because the list is built later, when the loot box
        // window reports back and the reference may have ended.
        Services::CommonUI().ShowOpenLootBoxWindow(drops, leagueCfg.reward).Done(this, [this, drops] {
            ListRewards(drops);
        });
    });
}

void SeasonResult::ListRewards(const std::vector<Drop>& drops) {
    buttonContinueText->SetText(Localized("#pvp_season_end_close_window"));
    rewardElementSet->InitFrom<LootBoxReward>(drops, &LootBoxReward::SetUp);
    closedLootbox->SetActive(false);
}

}  // namespace Vorlen::UI
