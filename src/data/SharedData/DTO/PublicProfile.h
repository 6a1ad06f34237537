#pragma once

#include <functional>

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/PvpRating.h"

namespace Vorlen::inline Data {

struct Quest;

/// What any player may see of another.
struct PublicProfile {
    struct Unit {
        LinkToUnit link;
        uint32_t level = 0;
    };

    struct Race {
        LinkToRace link;
        uint32_t power = 0;
        uint32_t pvpLeagueCurrent = 0;
        uint32_t pvpLeagueBest = 0;
        PvpRating pvpRatingCurrent;
        uint64_t pvpRatingBest = 0;
        uint32_t pvpLadderPosition = 0;
        uint64_t pvpAttackVictoriesCount = 0;
        uint64_t pvpDefenseVictoriesCount = 0;
        uint64_t pvpUnitsKilledCount = 0;
        uint64_t pvpBuildingsDestroyedCount = 0;
    };

    struct Achievement {
        LinkToQuest link;
        uint64_t progress = 0;
    };

    struct AchievementGroup {
        std::vector<Achievement> achievements;
    };

    using QuestResolver = std::function<std::shared_ptr<const Quest>(const LinkToQuest&)>;

    uint64_t id = 0;
    std::string name;
    std::string avatarId;
    uint32_t level = 0;
    std::vector<Unit> units;
    std::vector<Race> races;
    std::vector<Achievement> achievements;

    /// Groups come in the order in which they first appear. An achievement without a quest is logged and left out.
    std::vector<AchievementGroup> GetAchievementsGrouped(const QuestResolver& resolve) const;
};

}  // namespace Vorlen::inline Data
