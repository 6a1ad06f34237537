#pragma once

#include "data/SharedData/Config/DropConfig.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The rewards for logging in. Dates are Unix seconds, read in UTC.
struct DailyRewardsConfig {
    static constexpr std::string_view Kind = "DailyRewardsConfig";

    struct WeekRewards {
        std::vector<DropConfig> rewards;

        void Describe(Fields& fields);
    };

    struct CumulativeReward {
        uint32_t dailyLoginsRequired = 0;
        DropConfig drop;

        void Describe(Fields& fields);
    };

    std::vector<WeekRewards> weekRewards;
    std::vector<CumulativeReward> cumulativeRewards;

    /// From 1 to 53.
    static int32_t GetIso8601WeekOfYear(uint64_t date);
    /// The weeks take turns by their number in the year.
    std::vector<DropConfig> GetRewardsForWeek(uint64_t date) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
