/*
 * Fills the tiles for each day of the week and for the cumulative rewards, along with the bar that
 * goes with the latter. The tiles display what SetUp hands them;
 * DailyRewardsCumulativePanel::Setup picks the page and the state of each cumulative tile,
 * counting the coming claim as already made. Both helper functions need the rewards sorted by
 * rising dailyLoginsRequired.
 */
#include "ui/Windows/Daily/DailyRewardElements.h"

#include "core/Interfaces/IBundlesManager.h"

namespace Vorlen::UI {

namespace {

using CumulativeRewards = std::vector<DailyRewardsConfig::CumulativeReward>;

constexpr std::array DayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// -1 when there is none.
int LastRewardReached(const CumulativeRewards& rewards, uint32_t claims) {
    // With rewards at 3, 7 and 14 claims, 8 claims stop the walk at index 1, and 2 claims run it
    // down to -1. An empty list starts at -1 and skips the loop. The cast comes before the
    // subtraction, since an unsigned size of 0 would wrap.
    int index = static_cast<int>(rewards.size()) - 1;
    while (index >= 0 && rewards[index].dailyLoginsRequired > claims) --index;
    return index;
}

/// An index, with the share of the way to the next; 0 before the first reward and after the last.
float PlaceAmongRewards(const CumulativeRewards& rewards, uint32_t claims) {
    float place = 0;
    for (size_t index = 0; index + 1 < rewards.size(); ++index) {
        const auto from = static_cast<float>(rewards[index].dailyLoginsRequired);
        const auto to = static_cast<float>(rewards[index + 1].dailyLoginsRequired);
        const auto at = static_cast<float>(claims);
        // With rewards at 3, 7 and 14 claims, 5 claims give 0 + (5 - 3) / (7 - 3) = 0.5. Exactly 7
        // claims match two pairs, but 0 + 1 and 1 + 0 are the same place.
        if (from <= at && at <= to) place = static_cast<float>(index) + InverseLerp(from, to, at);
    }
    return place;
}

}  // namespace

VORLEN_COMPONENT(WeekDailyReward);
VORLEN_COMPONENT(CumulativeDailyReward);
VORLEN_COMPONENT(DailyRewardsCumulativePanel);

void WeekDailyReward::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("dayTitle", dayTitle);
    fields.Required("dropInfo", dropInfo);
    fields.Required("alreadyClaimedIcon", alreadyClaimedIcon);
    fields.Required("backgroundPastDay", backgroundPastDay);
    fields.Required("backgroundCanClaim", backgroundCanClaim);
    fields.Required("backgroundFutureDayNormal", backgroundFutureDayNormal);
    fields.Required("backgroundFutureDayBigReward", backgroundFutureDayBigReward);
}

void WeekDailyReward::SetUp(const DropConfig& dropConfig, int dayOfWeek, bool claimed, BackgroundType background) {
    // Day 1 gives the key #dailyrewards_Monday; `at` throws for a day outside 0 to 6.
    dayTitle->Localize(Format("#dailyrewards_{0}", DayNames.at(dayOfWeek)));
    dropInfo->SetUp(dropConfig, true);
    alreadyClaimedIcon->SetActive(claimed);
    backgroundPastDay->SetActive(background == BackgroundType::PastDay);
    backgroundFutureDayNormal->SetActive(background == BackgroundType::FutureDayNormal);
    backgroundCanClaim->SetActive(background == BackgroundType::CanClaim);
    backgroundFutureDayBigReward->SetActive(background == BackgroundType::BigRewardDay);
}

void CumulativeDailyReward::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("dayTitle", dayTitle);
    fields.Required("dropInfo", dropInfo);
    fields.Required("pastDayOverlay", pastDayOverlay);
    fields.Required("backgroundCanClaim", backgroundCanClaim);
}

void CumulativeDailyReward::SetUp(const DailyRewardsConfig::CumulativeReward& reward, State state) {
    dayTitle->Localize("#dailyrewards_cumulative_day", reward.dailyLoginsRequired);
    dropInfo->SetUp(reward.drop, true);
    pastDayOverlay->SetActive(state == State::ClaimedReward);
    backgroundCanClaim->SetActive(state == State::CanClaim);
}

void DailyRewardsCumulativePanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("rewardsSet", rewardsSet);
    fields.Add("numberOfRewardsVisible", numberOfRewardsVisible);
    fields.Required("rewardsProgress", rewardsProgress);
}

void DailyRewardsCumulativePanel::Setup(const DailyRewardsInfo& info, bool claimAvailable) {
    using enum CumulativeDailyReward::State;
    const auto config = Services::BundlesManager().GetByType<DailyRewardsConfig>();
    const CumulativeRewards& rewards = config->cumulativeRewards;
    const uint32_t nextClaim = info.claimCounter + 1;
    const int reached = LastRewardReached(rewards, nextClaim);
    // Integer division finds the first index of the page: with 5 to a page, a `reached` of 7 gives
    // 7 / 5 * 5 = 5. Of 8 rewards, that page then shows min(5, 8 - 5) = 3.
    const int offset = std::max(reached, 0) / numberOfRewardsVisible * numberOfRewardsVisible;
    const int visible = std::min(numberOfRewardsVisible, static_cast<int>(rewards.size()) - offset);

    rewardsSet->Init<CumulativeDailyReward>(visible, [&](CumulativeDailyReward& element, int place) {
        const int index = offset + place;
        // Before the first reward `reached` is -1, so every index is greater and the whole page
        // lies in the future.
        const auto state = index > reached ? FutureDay : index == reached && claimAvailable ? CanClaim : ClaimedReward;
        element.SetUp(rewards[index], state);
    });
    const float placeOnPage = PlaceAmongRewards(rewards, nextClaim) - static_cast<float>(offset);
    // Five places have four gaps between them, so place 2 on the page fills 2 / 4 = 0.5 of the
    // bar. A page of one place would divide by zero.
    rewardsProgress->SetValue01(placeOnPage / static_cast<float>(numberOfRewardsVisible - 1));
}

}  // namespace Vorlen::UI
