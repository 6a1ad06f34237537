#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Daily/DailyRewardElements.h"

namespace Vorlen::UI {

/// The rewards for coming back: one for each day of the week, and more for the number of claims so far.
class DailyRewards final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override { Refresh(); }

    void Refresh();
    void ShowWeek(const DailyRewardsInfo& info);
    WeekDailyReward::BackgroundType BackgroundOf(int day, int today, bool canClaim) const;
    void Claim();

    Handle<Button> backButton;
    Handle<Button> claimButton;
    int bigRewardDay = 0;  ///< Sunday is 0.
    Handle<DailyRewardsCumulativePanel> cumulativeRewards;
    Handle<ElementSet> weekDayRewardsElementSet;
    Handle<ScrollRect> weekRewardsScrollRect;
    float claimWindowHideDelay = 0;  ///< In real seconds.
};

}  // namespace Vorlen::UI
