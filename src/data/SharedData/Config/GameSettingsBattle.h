/*
 * Declares the battle rules with defaults that hold until configured values replace them.
 * Durations are kept in ticks, and ticksPerSecond ties them to seconds, so with the default rate
 * of 10 a battle of 1800 ticks lasts 180 seconds. Changing the rate alone therefore changes how
 * many seconds the same tick counts stand for.
 */
#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The chances, in percent, of winning a battle that is not played out.
class AutoBattleChances {
public:
    // One exact level difference and its chance. The difference is attacker minus defender, so a
    // negative one describes an attacker of lower level.
    struct WinChance {
        int32_t attackerLevelDifference = 0;
        int32_t winChance = 0;

        void Describe(Fields& fields);
    };

    int32_t chainBreakerModifier = 100;

    int32_t GetWinChance(int32_t attackerLevel, int32_t defenderLevel) const;

    void Describe(Fields& fields);

private:
    // Private together with the defaults below, so other code gets a chance through GetWinChance
    // and can't skip the fallback.
    std::vector<WinChance> winChances;
    int32_t defaultChanceForHigherLevel = 99;
    int32_t defaultChanceForEqualLevel = 50;
    int32_t defaultChanceForLowerLevel = 1;
};

/// The deploy zone.
struct SpawnAreaConfig {
    int32_t rollbackZoneTicksPeriod = 0;
    int32_t spawnAreaPaddingVanguard = 0;
    int32_t spawnAreaPaddingGorlass = 0;
    int32_t deployOffset = 0;
    int32_t spawnZoneOriginX = 0;

    void Describe(Fields& fields);
};

/// The rules of all battles. Distances are in cells.
struct GameSettingsBattle {
    int32_t battleDurationTicks = 1800;
    int32_t unitMoveForwardLureOffset = 20;
    int32_t pathFinderGridWidth = 141;
    int32_t pathFinderGridDepth = 41;
    int32_t additionalMoveTicksWhenCellIsBusy = 3;
    std::vector<uint32_t> unitsStatsProgressPerLevel;
    AutoBattleChances autoBattleChances;
    int32_t playerUnitSpawnLimit = 25;
    int32_t playerInitialEnergyValue = 400;
    int32_t enemyUnitSpawnLimit = 100;
    int32_t enemyInitialEnergyValue = 400;
    int32_t unitsSpawnCooldownTicks = 5;
    SpawnAreaConfig spawnAreaConfig;
    // Must not be zero, since TicksToTime divides by it in float, where zero gives infinity or NaN
    // and no error. At the default, 5 ticks are 0.5 seconds.
    int32_t ticksPerSecond = 10;
    int32_t armorEffectCalculationBase = 50;
    int32_t armorCalculationPrecision = 1000;
    int32_t energyAccumulationLimit = 400;
    int32_t unitSpawnsAmountForAbilityDrop = 5;
    int32_t coverNoticeDistance = 10;
    int32_t unitSquadPoolSize = 5;
    int32_t gorlassSpawnPointOffsetX = 64;
    int32_t counterGorlassesMinDistance = 50;
    int32_t scoreTimeLeftMultiplier = 8;
    int32_t scoreForStars3 = 1400;
    int32_t scoreForStars2 = 800;

    /// Inline, since every frame of a moving unit asks it twice.
    float TicksToTime(int32_t ticks) const { return static_cast<float>(ticks) / static_cast<float>(ticksPerSecond); }
    /// Rounds down.
    int32_t TimeToTicks(float time) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
