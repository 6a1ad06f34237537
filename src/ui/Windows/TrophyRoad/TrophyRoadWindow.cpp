/*
 * Puts the road and the player's rating and league into one window, and keeps the latter two up to
 * date while it is shown. The road follows the profile by itself.
 */
#include "ui/Windows/TrophyRoad/TrophyRoadWindow.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_WINDOW(TrophyRoadWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void TrophyRoadWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerLeft", headerLeft);
    fields.Required("trophyRoad", trophyRoad);
    fields.Required("ratingInfo", ratingInfo);
    fields.Required("leagueInfo", leagueInfo);
}

void TrophyRoadWindow::OnLoad() {
    headerLeft->Init("#trophy_road_window_title", [this] { StackingHide(); });
}

void TrophyRoadWindow::OnShowing() {
    trophyRoad->OnShowing();
    IStatefulEvent<PvPInfoSummary>& summary = Services::ProfileManager().PvPSummary();
    whileShown += summary.OnValueChanged.Add(this, &TrophyRoadWindow::ShowStanding);
    // The subscription serves later changes, so the present value is shown by hand.
    ShowStanding(summary.Value());
}

void TrophyRoadWindow::ShowStanding(const PvPInfoSummary& summary) {
    ratingInfo->SetUp(summary.userRating);
    leagueInfo->SetUp(summary.userRating);
}

}  // namespace Vorlen::UI
