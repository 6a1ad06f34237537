/*
 * Runs the window in which the player takes the daily reward. Each showing and each successful
 * claim goes through Refresh, which reads the reward info from the profile and passes it to the
 * cumulative panel and the week. A click on the claim button first waits out claimWindowHideDelay,
 * and then Claim sends the request.
 */
#include "ui/Windows/Daily/DailyRewards.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Timers/Timers.h"
#include "meta/ProfileManager/WeekDay.h"
#include "ui/Helpers/ScrollViewUtil.h"

namespace Vorlen::UI {

namespace {

constexpr size_t weekDaysNumber = 7;

}  // namespace

VORLEN_WINDOW(DailyRewards, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

void DailyRewards::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("claimButton", claimButton);
    fields.Add("bigRewardDay", bigRewardDay);
    fields.Required("cumulativeRewards", cumulativeRewards);
    fields.Required("weekDayRewardsElementSet", weekDayRewardsElementSet);
    fields.Required("weekRewardsScrollRect", weekRewardsScrollRect);
    fields.Add("claimWindowHideDelay", claimWindowHideDelay);
}

void DailyRewards::OnLoad() {
    backButton->OnClick.Add(this, &DailyRewards::StackingHide);
    claimButton->OnClick.Add(this, [this] {
        // The button stays dead until the request in Claim has ended, so that a second click
        // during the delay or the wait for the server starts no second claim.
        claimButton->SetInteractable(false);
        Timers::Instance().WaitUnscaled(claimWindowHideDelay).Done(this, &DailyRewards::Claim);
    });
}

/// The window goes once the server has answered, so that a claim that fails can be tried again.
void DailyRewards::Claim() {
    Services::ProfileManager()
        .ClaimDailyRewards()
        .Done(this,
              [this] {
                  StackingHide();
                  Refresh();
              })
        .Always(this, [this] { claimButton->SetInteractable(true); });
}

void DailyRewards::Refresh() {
    const DailyRewardsInfo& info = Services::ProfileManager().DailyRewardsInfo();
    // Just one of the two buttons shows at a time: while a reward waits, there is no back button.
    backButton->GetObject().SetActive(!info.canClaim);
    claimButton->GetObject().SetActive(info.canClaim);
    cumulativeRewards->Setup(info, info.canClaim);
    ShowWeek(info);
}

void DailyRewards::ShowWeek(const DailyRewardsInfo& info) {
    const uint64_t now = Services::ServerAPIClient().ServerTime().Value();
    const auto rewards = Services::BundlesManager().GetByType<DailyRewardsConfig>()->GetRewardsForWeek(now);
    // The tiles below index `rewards` by day without a check, so any other count stops here,
    // before a tile is touched.
    if (rewards.size() != weekDaysNumber) {
        return Log::Error("Config number of week rewards doesn't match {0}", weekDaysNumber);
    }

    const int today = static_cast<int>(Meta::WeekDayOf(now));
    weekDayRewardsElementSet->Init<WeekDailyReward>(weekDaysNumber, [&](WeekDailyReward& element, int day) {
        const bool claimed = std::ranges::count(info.claimedWeekDays, static_cast<uint32_t>(day)) > 0;
        element.SetUp(rewards[day], day, claimed, BackgroundOf(day, today, info.canClaim));
    });
    if (!info.canClaim) return;
    // The callback runs when ShowWeek has already returned, so `today` is captured by value.
    Timers::Instance().WaitOneFrame().Done(this, [this, today] {
        ScrollViewUtil::ScrollToElement(*weekRewardsScrollRect,
                                        weekDayRewardsElementSet->GetElement<WeekDailyReward>(today)->GetRect());
    });
}

WeekDailyReward::BackgroundType DailyRewards::BackgroundOf(int day, int today, bool canClaim) const {
    using enum WeekDailyReward::BackgroundType;
    // The order of the tests matters. With today 3 unclaimed and bigRewardDay 6, days 0 to 2 are
    // past, 3 can be claimed, 4 and 5 are normal and 6 is big. Once claimed, today falls through
    // to past, and the big look is left for days still ahead.
    if (day == today && canClaim) return CanClaim;
    if (day <= today) return PastDay;
    return day == bigRewardDay ? BigRewardDay : FutureDayNormal;
}

}  // namespace Vorlen::UI
