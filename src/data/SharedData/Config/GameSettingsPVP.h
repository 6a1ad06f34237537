/*
 * Holds the ladder's configuration: leagues, seasons, the choice of opponents, loot boxes and
 * rating modifiers. GetLeagueForRating joins the other two league methods, first from rating to
 * index, then from index to league. Season lengths and the instant-open denominator start at 0, so
 * code that divides by them needs configured values first.
 */
#pragma once

#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/PvpRating.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// The loot boxes that ladder victories earn, by rating.
struct PVPRewardConfig {
    // The weight belongs to the box within its set, so the same box can have another weight in
    // another set.
    struct LootBoxWithChance {
        int32_t weight = 0;
        LinkToLootBox lootBox;

        void Describe(Fields& fields);
    };

    struct LootBoxesSet {
        int32_t minPVPCurrentRating = 0;
        std::vector<LootBoxWithChance> lootBoxes;

        void Describe(Fields& fields);
    };

    std::vector<LootBoxesSet> lootBoxSets;

    void Describe(Fields& fields);
};

/// The ladder's settings.
struct GameSettingsPVP {
    // One step of the ladder. It stores only its lower end; the upper end is the next league's
    // threshold, so with 0, 100 and 300 the second league covers 100 to 299, and the last one is
    // open upwards.
    struct League {
        int32_t lowerRatingThreshold = 0;
        LinkToLootBox reward;
        std::shared_ptr<const Sprite> icon;
        std::string nameKey;
        std::string descKey;

        void Describe(Fields& fields);
    };

    // Unlike a league, a range states both of its ends, so the configured ranges can overlap or
    // leave gaps.
    struct RatingRubberModifier {
        int64_t minRating = 0;
        int64_t maxRating = 0;
        float rubberWinModifier = 0;
        float rubberLoseModifier = 0;

        void Describe(Fields& fields);
    };

    struct WinStreakModifier {
        int32_t winCount = 0;
        float modifier = 0;

        void Describe(Fields& fields);
    };

    struct PersistentRatingModifier {
        int32_t savedRating = 0;
        float requiredRating = 0;

        void Describe(Fields& fields);
    };

    struct TrophyRoadMarker {
        int64_t ratingValue = 0;
        std::shared_ptr<const Sprite> icon;
        std::string text;
        std::string toolTipKey;

        void Describe(Fields& fields);
    };

    // Limits for a random whole number that Roll draws anew on each call; nothing is remembered
    // between calls.
    struct RandomUInt {
        uint32_t min = 0;
        uint32_t max = 0;

        uint32_t Roll() const;

        void Describe(Fields& fields);
    };

    LinkToBattlefield linkToBattlefield;
    LinkToCardGenerator linkToCardGenerator;
    int32_t defenseUnitsLimitCount = 25;
    // Stays Disabled unless the configuration says otherwise.
    BattleDecisionMakerConfig::Status battleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Disabled;
    // The default is 24 hours.
    uint64_t revengeExpirationInSeconds = 86400;

    int32_t enemiesSelectionAmount = 3;
    int32_t pvpRatio = 32;
    int32_t ratingRange = 50;
    int32_t enemyCount = 10;
    int32_t enemySurplus = 100;
    int32_t ratingThreshold = 200;
    int32_t daysGap = 3;
    int32_t refreshEnemiesFreePeriod = 1200;  ///< In seconds.
    Cost refreshEnemiesCost;
    int32_t refreshEnemiesCountForReroll = 9;

    // GetLeagueIdForRating stops at the first threshold above the rating, so the order is a
    // requirement: with 0, 300 and 100, a total of 150 stops before 300 and doesn't get to the
    // league at 100. The position in this list is also the league's id, so inserting a league
    // shifts the ids of those after it.
    std::vector<League> leagues;  ///< By rising threshold.
    uint64_t seasonsOriginTime = 0;
    int32_t seasonDurationSeconds = 0;
    int32_t seasonPlayableSeconds = 0;
    float seasonResetRatingMultiplier = 0;
    int32_t divisionSize = 0;
    float attackRatingMultiplier = 1;
    float defenseRatingMultiplier = 1;

    int32_t lootBoxSlots = 4;
    PVPRewardConfig PVPReward;
    LinkToResource bonusResourceType;
    uint32_t bonusResourceAmount = 0;
    LinkToResource instantOpenResource;
    uint32_t instantOpenSecondsDenominator = 0;
    uint32_t instantOpenMinimumCost = 0;
    std::vector<LinkToQuest> leagueAchievements;
    std::vector<TrophyRoadMarker> trophyRoadMarkers;

    float oneStarModifier = 0.5f;
    float twoStarModifier = 0.7f;
    std::vector<RatingRubberModifier> rubberModifiers;
    WinStreakModifier winStreakModifier;
    std::vector<PersistentRatingModifier> persistentRatingModifiers;

    /// An index outside the list is logged and has an empty league.
    League GetLeague(int32_t index) const;
    // Builds a copy of the league with its strings; where the position alone is needed,
    // GetLeagueIdForRating avoids that.
    League GetLeagueForRating(const PvpRating& rating) const { return GetLeague(GetLeagueIdForRating(rating)); }
    /// The first league takes every rating below the second's threshold.
    int32_t GetLeagueIdForRating(const PvpRating& rating) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
