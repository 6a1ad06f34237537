/*
 * Gives each weekday's reward at most once a week, with bonuses by a count of claims that is kept
 * from week to week; CatchUp has to run before Claim, or last week's days would still block this
 * week's.
 */
#include "devserver/rules/DailyRewards.h"

#include "data/SharedData/Config/DailyRewardsConfig.h"
#include "devserver/rules/Rewards.h"

namespace Vorlen::DevServer::DailyRewards {

void CatchUp(Turn& turn) {
    // Taking off the weekday leads back to the day on which the week began: day 12 with weekday 2
    // and day 16 with weekday 6 both give day 10, and so week 1.
    const uint64_t week = (turn.now / SecondsPerDay - WeekDayOf(turn.now)) / 7;
    if (week == turn.player.reward_week()) return;
    turn.player.set_reward_week(week);
    turn.Profile().mutable_daily_rewards()->clear_claimed_week_days();
}

Client::ClaimDailyRewardsResponse Claim(Turn& turn) {
    Client::DailyRewards& state = *turn.Profile().mutable_daily_rewards();
    const uint32_t today = WeekDayOf(turn.now);
    Require(std::ranges::count(state.claimed_week_days(), today) == 0, "today's reward has been claimed");
    state.add_claimed_week_days(today);
    state.set_claim_counter(state.claim_counter() + 1);

    Client::ClaimDailyRewardsResponse answer;
    const auto& config = turn.content.Get<DailyRewardsConfig>();
    Rewards::Grant(turn, config.GetRewardsForWeek(turn.now).at(today), *answer.mutable_drop_items());
    for (const auto& [days, drop] : config.cumulativeRewards) {
        // The count rises by one with each claim, so it meets a bonus's number just once.
        if (days == state.claim_counter()) Rewards::Grant(turn, drop, *answer.mutable_drop_items());
    }
    return answer;
}

}  // namespace Vorlen::DevServer::DailyRewards
