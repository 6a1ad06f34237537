/*
 * Picks the login rewards for a date by its ISO week number and passes the reward tables to
 * Fields.
 */
#include "data/SharedData/Config/DailyRewardsConfig.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(DailyRewardsConfig);

int32_t DailyRewardsConfig::GetIso8601WeekOfYear(uint64_t date) {
    using namespace std::chrono;
    // A week belongs to the year of its Thursday.
    const sys_days day = floor<days>(sys_seconds(seconds(date)));
    // ISO days run from Monday 1 to Sunday 7; the cast keeps 4 - 7 from wrapping as unsigned. If 1
    // January is a Friday, 4 - 5 = -1 leads to 31 December, so the day belongs to the old year:
    // 364 / 7 + 1 = week 53.
    const sys_days thursday = day + days(4 - static_cast<int32_t>(weekday(day).iso_encoding()));
    const sys_days newYear = year_month_day(thursday).year() / January / 1;
    return static_cast<int32_t>((thursday - newYear).count() / 7 + 1);
}

std::vector<DropConfig> DailyRewardsConfig::GetRewardsForWeek(uint64_t date) const {
    if (weekRewards.empty()) {
        Log::Error("daily rewards cfg has no week rewards defined");
        return {};
    }
    // The remainder keeps the index in range and needs the check above, as it would divide by
    // zero. With four entries, week 5 gives 5 % 4 = 1 and week 52 gives index 0.
    return weekRewards[static_cast<size_t>(GetIso8601WeekOfYear(date)) % weekRewards.size()].rewards;
}

void DailyRewardsConfig::WeekRewards::Describe(Fields& fields) {
    fields.Add("rewards", rewards);
}

void DailyRewardsConfig::CumulativeReward::Describe(Fields& fields) {
    fields.Add("dailyLoginsRequired", dailyLoginsRequired);
    fields.Add("drop", drop);
}

void DailyRewardsConfig::Describe(Fields& fields) {
    fields.Add("weekRewards", weekRewards);
    fields.Add("cumulativeRewards", cumulativeRewards);
}

}  // namespace Vorlen::inline Data
