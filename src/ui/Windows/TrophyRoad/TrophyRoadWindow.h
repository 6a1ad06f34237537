/*
 * Declares the window that holds the road beside the rating and league panels.
 */
#pragma once

#include "data/SharedData/UserLadderState.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Rating/LeagueInfo.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"
#include "ui/Windows/TrophyRoad/TrophyRoad.h"

namespace Vorlen::UI {

/// The trophy road, with the player's rating and league.
class TrophyRoadWindow final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    // The road is an element and not a window, so it learns of showing and hiding from here.
    // Without this call its subscriptions would outlast the showing.
    void OnHiding() override { trophyRoad->OnHiding(); }
    void ShowStanding(const PvPInfoSummary& summary);

    Handle<HeaderLeft> headerLeft;
    Handle<TrophyRoad> trophyRoad;
    Handle<PvpRatingInfo> ratingInfo;
    Handle<LeagueInfo> leagueInfo;
};

}  // namespace Vorlen::UI
