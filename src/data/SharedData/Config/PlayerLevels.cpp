/*
 * Looks up a player level's row by index and hands the level table and experience values to
 * Fields. A lookup always yields a row: a default one for an empty table, the last one for a level
 * past the end.
 */
#include "data/SharedData/Config/PlayerLevels.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(PlayerLevels);

PlayerLevels::PlayerLevel PlayerLevels::GetLevel(uint32_t level) const {
    // Must come first: on an empty table size() - 1 would wrap around and back() would be
    // undefined.
    if (levels.empty()) {
        Log::Error("player levels cfg has no values defined");
        return {};
    }
    // Levels count from 0, so a table of 3 rows covers 0 to 2, and level 5 is logged and gets row
    // 2.
    if (level < levels.size()) return levels[level];
    Log::Error("level is {0} not defined in PlayerLevels cfg, using level {1}", level, levels.size() - 1);
    return levels.back();
}

void PlayerLevels::PlayerLevel::Describe(Fields& fields) {
    fields.Add("experienceRequired", experienceRequired);
    fields.Add("rewardLootBox", rewardLootBox);
}

void PlayerLevels::Describe(Fields& fields) {
    fields.Add("levels", levels);
    fields.Add("unitLevelUpBaseExp", unitLevelUpBaseExp);
    fields.Add("unitLevelUpRateExp", unitLevelUpRateExp);
    fields.Add("buildingLevelUpBaseExp", buildingLevelUpBaseExp);
    fields.Add("buildingLevelUpRateExp", buildingLevelUpRateExp);
    fields.Add("expBonusDailyQuest", expBonusDailyQuest);
    fields.Add("expBonusBattleVictory", expBonusBattleVictory);
    fields.Add("expBonusBattleDefeat", expBonusBattleDefeat);
}

}  // namespace Vorlen::inline Data
