/*
 * Finds the ladder league for a rating, rolls whole numbers within configured limits, and names
 * the ladder's fields. A rating goes through GetLeagueIdForRating to an index and then through
 * GetLeague to a copy of the league. The second step checks its index, since it can also be called
 * on its own. With no leagues at all the first step still gives 0, and the second logs an error
 * and returns an empty league.
 */
#include "data/SharedData/Config/GameSettingsPVP.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsPVP);

uint32_t GameSettingsPVP::RandomUInt::Roll() const {
    // Draws a float and drops its fraction, so with min 2 and max 5 a draw of 4.7 gives 4, and 5
    // comes out only if the draw reaches it exactly. A float holds each whole number only up to
    // 16777216, so larger limits may be rounded. The step through int64_t matters at the top:
    // 4294967295 becomes 4294967296 as a float, which has no defined direct conversion to
    // uint32_t.
    return static_cast<uint32_t>(static_cast<int64_t>(Random::Range(static_cast<float>(min), static_cast<float>(max))));
}

GameSettingsPVP::League GameSettingsPVP::GetLeague(int32_t index) const {
    // ssize is signed, so both tests compare signed numbers and a negative index fails the first
    // one. With five leagues, 0 to 4 pass.
    if (index >= 0 && index < std::ssize(leagues)) return leagues[index];
    Log::Error("Don't have league for index {0}", index);
    // The default league has threshold 0, a null icon and empty keys, so a caller must be ready
    // for the missing icon.
    return {};
}

int32_t GameSettingsPVP::GetLeagueIdForRating(const PvpRating& rating) const {
    // Climbs one league at a time while the next threshold is reached, and a rating equal to the
    // threshold counts as reached. With thresholds 0, 100 and 300, a total of 99 stays at index 0,
    // 100 gives 1, 299 stays at 1 and 300 gives 2. Testing index + 1 against the size keeps the
    // result on the last league for higher ratings. The first league's own threshold isn't read.
    int32_t index = 0;
    while (index + 1 < std::ssize(leagues) && leagues[index + 1].lowerRatingThreshold <= rating.total) ++index;
    return index;
}

void PVPRewardConfig::LootBoxWithChance::Describe(Fields& fields) {
    fields.Add("weight", weight);
    fields.Add("lootBox", lootBox);
}

void PVPRewardConfig::LootBoxesSet::Describe(Fields& fields) {
    fields.Add("minPVPCurrentRating", minPVPCurrentRating);
    fields.Add("lootBoxes", lootBoxes);
}

void PVPRewardConfig::Describe(Fields& fields) {
    fields.Add("lootBoxSets", lootBoxSets);
}

void GameSettingsPVP::League::Describe(Fields& fields) {
    fields.Add("lowerRatingThreshold", lowerRatingThreshold);
    fields.Add("reward", reward);
    fields.Add("icon", icon);
    fields.Add("nameKey", nameKey);
    fields.Add("descKey", descKey);
}

void GameSettingsPVP::RatingRubberModifier::Describe(Fields& fields) {
    fields.Add("minRating", minRating);
    fields.Add("maxRating", maxRating);
    fields.Add("rubberWinModifier", rubberWinModifier);
    fields.Add("rubberLoseModifier", rubberLoseModifier);
}

void GameSettingsPVP::WinStreakModifier::Describe(Fields& fields) {
    fields.Add("winCount", winCount);
    fields.Add("modifier", modifier);
}

void GameSettingsPVP::PersistentRatingModifier::Describe(Fields& fields) {
    fields.Add("savedRating", savedRating);
    fields.Add("requiredRating", requiredRating);
}

void GameSettingsPVP::TrophyRoadMarker::Describe(Fields& fields) {
    fields.Add("ratingValue", ratingValue);
    fields.Add("icon", icon);
    fields.Add("text", text);
    fields.Add("toolTipKey", toolTipKey);
}

void GameSettingsPVP::RandomUInt::Describe(Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

void GameSettingsPVP::Describe(Fields& fields) {
    fields.Add("linkToBattlefield", linkToBattlefield);
    fields.Add("linkToCardGenerator", linkToCardGenerator);
    fields.Add("defenseUnitsLimitCount", defenseUnitsLimitCount);
    fields.Add("battleDecisionMakerStatus", battleDecisionMakerStatus);
    fields.Add("revengeExpirationInSeconds", revengeExpirationInSeconds);
    fields.Add("enemiesSelectionAmount", enemiesSelectionAmount);
    fields.Add("pvpRatio", pvpRatio);
    fields.Add("ratingRange", ratingRange);
    fields.Add("enemyCount", enemyCount);
    fields.Add("enemySurplus", enemySurplus);
    fields.Add("ratingThreshold", ratingThreshold);
    fields.Add("daysGap", daysGap);
    fields.Add("refreshEnemiesFreePeriod", refreshEnemiesFreePeriod);
    fields.Add("refreshEnemiesCost", refreshEnemiesCost);
    fields.Add("refreshEnemiesCountForReroll", refreshEnemiesCountForReroll);
    fields.Add("leagues", leagues);
    fields.Add("seasonsOriginTime", seasonsOriginTime);
    fields.Add("seasonDurationSeconds", seasonDurationSeconds);
    fields.Add("seasonPlayableSeconds", seasonPlayableSeconds);
    fields.Add("seasonResetRatingMultiplier", seasonResetRatingMultiplier);
    fields.Add("divisionSize", divisionSize);
    fields.Add("attackRatingMultiplier", attackRatingMultiplier);
    fields.Add("defenseRatingMultiplier", defenseRatingMultiplier);
    fields.Add("lootBoxSlots", lootBoxSlots);
    // The key starts with a capital, as the member does, unlike the other keys in this method.
    fields.Add("PVPReward", PVPReward);
    fields.Add("bonusResourceType", bonusResourceType);
    fields.Add("bonusResourceAmount", bonusResourceAmount);
    fields.Add("instantOpenResource", instantOpenResource);
    fields.Add("instantOpenSecondsDenominator", instantOpenSecondsDenominator);
    fields.Add("instantOpenMinimumCost", instantOpenMinimumCost);
    fields.Add("leagueAchievements", leagueAchievements);
    fields.Add("trophyRoadMarkers", trophyRoadMarkers);
    fields.Add("oneStarModifier", oneStarModifier);
    fields.Add("twoStarModifier", twoStarModifier);
    fields.Add("rubberModifiers", rubberModifiers);
    fields.Add("winStreakModifier", winStreakModifier);
    fields.Add("persistentRatingModifiers", persistentRatingModifiers);
}

}  // namespace Vorlen::inline Data
