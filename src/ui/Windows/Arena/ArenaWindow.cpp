/*
 * Runs the arena's home screen, which draws on three sources: server time for the season's clock,
 * the PvP summary for rating and league, and a ladder request for the rating limit. For the first
 * two, OnShowing subscribes and then calls the handler once with the present value; the third is
 * asked for once per showing. The ladder is a panel inside this window, so opening it leaves the
 * arena in place.
 */
#include "ui/Windows/Arena/ArenaWindow.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Arena/OwnPlayer.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

VORLEN_WINDOW(ArenaWindow, .modes = {GameMode::Common}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void ArenaWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("lootboxSlots", lootboxSlots);
    fields.Required("ladderPVP", ladderPVP);
    fields.Required("openLadderButton", openLadderButton);
    fields.Required("trophyRoadButton", trophyRoadButton);
    fields.Required("backButton", backButton);
    fields.Required("loadingPanel", loadingPanel);
    fields.Required("ratingInfo", ratingInfo);
    fields.Required("leagueMaxRating", leagueMaxRating);
    fields.Required("playerLevelLabel", playerLevelLabel);
    fields.Required("playerNameLabel", playerNameLabel);
    fields.Required("playerAvatar", playerAvatar);
    fields.Required("battleButton", battleButton);
    fields.Required("leagueInfo", leagueInfo);
    fields.Required("timerTitle", timerTitle);
    fields.Required("timerValue", timerValue);
    fields.Required("loadingText", loadingText);
}

void ArenaWindow::OnLoad() {
    loadingPanel->SetActive(false);
    backButton->OnClick.Add(this, &ArenaWindow::StackingHide);
    battleButton->OnClick.Add(this, [] { Services::MetaUI().ShowEnemySelection(); });
    openLadderButton->OnClick.Add(this, [this] { ladderPVP->Show(); });
    trophyRoadButton->OnClick.Add(this, [] { Services::MetaUI().ShowTrophyRoadWindow(); });
}

void ArenaWindow::OnShowing() {
    // A ladder left open at the last showing would otherwise still cover the arena.
    ladderPVP->Hide(true);
    ShowOwnPlayer(*playerNameLabel, *playerLevelLabel, *playerAvatar);

    IStatefulEvent<uint64_t>& serverTime = Services::ServerAPIClient().ServerTime();
    whileShown += serverTime.OnValueChanged.Add(this, &ArenaWindow::SetSeasonTimer);
    // The subscription reports changes, so without this call the timer would keep its old text
    // until the next one. The summary below is handled the same way.
    SetSeasonTimer(serverTime.Value());

    IProfileManager& profile = Services::ProfileManager();
    whileShown += profile.PvPSummary().OnValueChanged.Add(this, &ArenaWindow::PvPSummary_OnValueChanged);
    PvPSummary_OnValueChanged(profile.PvPSummary().Value());

    loadingText->SetActive(true);
    // Always takes the loading text away after a failure too, when ShowLeagueLimit is not run and
    // the old limit stays.
    profile.GetLadderInfo().Done(this, &ArenaWindow::ShowLeagueLimit).Always(this, [this] {
        loadingText->SetActive(false);
    });
    lootboxSlots->Init();
}

/// The ladder stands in front of the arena, so it goes first.
void ArenaWindow::HandleEscapeButton() {
    if (ladderPVP->IsShown()) return ladderPVP->Hide(false);
    StackingHide();
}

// Counts down to the season's end, or to the next start once the end is reached; the moment of the
// end already counts as over. With an end of 1000 and a next start of 1600, a time of 940 shows 60
// seconds to the finish, and 1000 shows 600 seconds to the start.
void ArenaWindow::SetSeasonTimer(uint64_t now) {
    const auto [end, nextStart] = Services::ProfileManager().GetPvpSeasonTimes();
    const bool isOver = end <= now;
    timerTitle->SetText(
        Localized(isOver ? "#arena_window_league_season_starts_in" : "#arena_window_league_finish_time_text"));
    timerValue->SetText(TimeFormatter::FormatCountdown(std::chrono::seconds((isOver ? nextStart : end) - now)));
}

void ArenaWindow::PvPSummary_OnValueChanged(const PvPInfoSummary& summary) {
    ratingInfo->SetUp(summary.userRating);
    leagueInfo->SetUp(summary.userRating);
}

void ArenaWindow::ShowLeagueLimit(const UserLadderState& ladder) {
    const GameSettingsPVP& pvp = *Services::ConfigManager().GameSettings()->pvp;
    // The limit of a league is the lower threshold of the one above it. League ids are compared
    // with the size of the list, so they count from 0: with 5 leagues, a rating in league 2 shows
    // the threshold of league 3, while league 4 makes next 5, which is past the end, and shows the
    // text for the top league.
    const int32_t next = pvp.GetLeagueIdForRating(ladder.userRating) + 1;
    leagueMaxRating->SetText("/" + (next < std::ssize(pvp.leagues) ? ToText(pvp.GetLeague(next).lowerRatingThreshold)
                                                                   : Localized("#arena_league_max_threshold")));
}

}  // namespace Vorlen::UI
