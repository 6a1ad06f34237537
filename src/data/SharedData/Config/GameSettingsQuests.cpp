/*
 * Picks how a daily battle's difficulty is shown, an icon count from a unit level and a colour
 * from a building level, and hands the settings to Fields by name. Both lookups walk their table
 * in stored order and stop at the first row whose level is at or above the given one.
 */
#include "data/SharedData/Config/GameSettingsQuests.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsQuests);

int32_t GameSettingsQuests::GetDailyBattleDifficulyIconsAmount(uint32_t unitsLevel) const {
    for (const auto& range : dailyBattleDifficultyIconsAmountRanges) {
        // The row's level is its inclusive upper end: with rows at 5 and 10, level 5 takes the
        // first, 6 the second, and 11 runs past both and gets 1. The comparison is made in int64_t
        // because a row level of -1 would turn into 4294967295 against a uint32_t and match every
        // level.
        if (range.minUnitLevel >= int64_t{unitsLevel}) return range.iconsAmount;
    }
    return 1;
}

Color GameSettingsQuests::GetDailyBattleDifficulyColor(uint32_t buildingsLevel) const {
    for (const auto& range : dailyBattleDifficultyColorRanges) {
        if (range.minBuildingLevel >= int64_t{buildingsLevel}) return range.iconColor;
    }
    // Reached when the table is empty or the level lies above every row.
    return {1, 0, 0, 1};
}

void GameSettingsQuests::TaskWithUnit::Describe(Fields& fields) {
    fields.Add("taskType", taskType);
    fields.Add("isGorlass", isGorlass);
}

void GameSettingsQuests::TaskWindowDestinations::Describe(Fields& fields) {
    fields.Add("pvp", pvp);
    fields.Add("campaign", campaign);
    fields.Add("dailyBattle", dailyBattle);
    fields.Add("shop", shop);
    fields.Add("fortManager", fortManager);
    fields.Add("upgradeHub", upgradeHub);
}

void GameSettingsQuests::BattleTask::Describe(Fields& fields) {
    fields.Add("battleType", battleType);
    fields.Add("battleResult", battleResult);
    fields.Add("task", task);
}

void GameSettingsQuests::DailyBattleDifficultyColorRange::Describe(Fields& fields) {
    fields.Add("minBuildingLevel", minBuildingLevel);
    fields.Add("iconColor", iconColor);
}

void GameSettingsQuests::DailyBattleDifficultyIconRange::Describe(Fields& fields) {
    fields.Add("minUnitLevel", minUnitLevel);
    fields.Add("iconsAmount", iconsAmount);
}

void GameSettingsQuests::Describe(Fields& fields) {
    fields.Add("dailyQuest", dailyQuest);
    fields.Add("windowDestinations", windowDestinations);
    fields.Add("dailyBattles", dailyBattles);
    fields.Add("dailyBattleDifficultyColorRanges", dailyBattleDifficultyColorRanges);
    fields.Add("dailyBattleDifficultyIconsAmountRanges", dailyBattleDifficultyIconsAmountRanges);
}

}  // namespace Vorlen::inline Data
