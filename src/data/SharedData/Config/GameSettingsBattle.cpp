/*
 * Works out the chance to win a battle that isn't played out, and turns seconds into ticks.
 * GetWinChance looks for the exact level difference in the configured list and then falls back to
 * one of three defaults. TimeToTicks multiplies by ticksPerSecond, the field that TicksToTime
 * divides by, so both conversions follow the configured rate.
 */
#include "data/SharedData/Config/GameSettingsBattle.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsBattle);

// The configured number is returned as it stands, without a clamp to 0 to 100, and
// chainBreakerModifier plays no part in it.
int32_t AutoBattleChances::GetWinChance(int32_t attackerLevel, int32_t defenderLevel) const {
    // Positive when the attacker is higher: level 7 against 5 gives 2, and 5 against 7 gives -2,
    // so the two directions need separate entries in winChances.
    const int32_t difference = attackerLevel - defenderLevel;
    // Matches the exact difference, without interpolating or taking the nearest entry. With
    // entries for 1 and 3, a difference of 2 isn't found and takes the default for a higher level,
    // 99 unless configured. The list needs no order, but of two entries with the same difference
    // the first one wins.
    const auto found = std::ranges::find(winChances, difference, &WinChance::attackerLevelDifference);
    if (found != winChances.end()) return found->winChance;
    // A configured entry for 0 has already been returned above, so this default serves a list
    // without one.
    if (difference == 0) return defaultChanceForEqualLevel;
    return difference > 0 ? defaultChanceForHigherLevel : defaultChanceForLowerLevel;
}

int32_t GameSettingsBattle::TimeToTicks(float time) const {
    // At 10 ticks per second, 0.25 seconds makes 2.5 and gives 2 ticks, and a positive time
    // shorter than one tick gives 0.
    return FloorToInt(static_cast<float>(ticksPerSecond) * time);
}

void AutoBattleChances::WinChance::Describe(Fields& fields) {
    fields.Add("attackerLevelDifference", attackerLevelDifference);
    fields.Add("winChance", winChance);
}

void AutoBattleChances::Describe(Fields& fields) {
    fields.Add("chainBreakerModifier", chainBreakerModifier);
    fields.Add("winChances", winChances);
    fields.Add("defaultChanceForHigherLevel", defaultChanceForHigherLevel);
    fields.Add("defaultChanceForEqualLevel", defaultChanceForEqualLevel);
    fields.Add("defaultChanceForLowerLevel", defaultChanceForLowerLevel);
}

void SpawnAreaConfig::Describe(Fields& fields) {
    fields.Add("rollbackZoneTicksPeriod", rollbackZoneTicksPeriod);
    fields.Add("spawnAreaPaddingVanguard", spawnAreaPaddingVanguard);
    fields.Add("spawnAreaPaddingGorlass", spawnAreaPaddingGorlass);
    fields.Add("deployOffset", deployOffset);
    fields.Add("spawnZoneOriginX", spawnZoneOriginX);
}

void GameSettingsBattle::Describe(Fields& fields) {
    fields.Add("battleDurationTicks", battleDurationTicks);
    fields.Add("unitMoveForwardLureOffset", unitMoveForwardLureOffset);
    fields.Add("pathFinderGridWidth", pathFinderGridWidth);
    fields.Add("pathFinderGridDepth", pathFinderGridDepth);
    fields.Add("additionalMoveTicksWhenCellIsBusy", additionalMoveTicksWhenCellIsBusy);
    fields.Add("unitsStatsProgressPerLevel", unitsStatsProgressPerLevel);
    fields.Add("autoBattleChances", autoBattleChances);
    fields.Add("playerUnitSpawnLimit", playerUnitSpawnLimit);
    fields.Add("playerInitialEnergyValue", playerInitialEnergyValue);
    fields.Add("enemyUnitSpawnLimit", enemyUnitSpawnLimit);
    fields.Add("enemyInitialEnergyValue", enemyInitialEnergyValue);
    fields.Add("unitsSpawnCooldownTicks", unitsSpawnCooldownTicks);
    fields.Add("spawnAreaConfig", spawnAreaConfig);
    fields.Add("ticksPerSecond", ticksPerSecond);
    fields.Add("armorEffectCalculationBase", armorEffectCalculationBase);
    fields.Add("armorCalculationPrecision", armorCalculationPrecision);
    fields.Add("energyAccumulationLimit", energyAccumulationLimit);
    fields.Add("unitSpawnsAmountForAbilityDrop", unitSpawnsAmountForAbilityDrop);
    fields.Add("coverNoticeDistance", coverNoticeDistance);
    fields.Add("unitSquadPoolSize", unitSquadPoolSize);
    fields.Add("gorlassSpawnPointOffsetX", gorlassSpawnPointOffsetX);
    fields.Add("counterGorlassesMinDistance", counterGorlassesMinDistance);
    fields.Add("scoreTimeLeftMultiplier", scoreTimeLeftMultiplier);
    fields.Add("scoreForStars3", scoreForStars3);
    fields.Add("scoreForStars2", scoreForStars2);
}

}  // namespace Vorlen::inline Data
