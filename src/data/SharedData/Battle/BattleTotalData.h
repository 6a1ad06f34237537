/*
 * Gathers a battle's start, its replay record and its result in one value. The getters read from
 * the end data alone, so they give 0 until that is filled in.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// How a battle ended.
struct BattleEndData {
    struct Stats {
        int32_t destroyedBuildings = 0;
        int32_t destroyedBuildingsScore = 0;
        int32_t destroyedUnits = 0;
        int32_t destroyedUnitsScore = 0;

        void Describe(Fields& fields);
    };

    float battleDuration = 0;  ///< In seconds.
    int32_t timeLeft = 0;      ///< In seconds.
    int32_t ratingDelta = 0;
    // Starts as Unknown, the zero value, so an unfilled result does not pass for a victory or a
    // defeat.
    BattleResultType resultType{};
    int32_t score = 0;
    int32_t starsCount = 0;
    // Starts as kill_enemy_units, which is zero, and not as none, so it says nothing until it has
    // been set.
    BattleObjectives reason{};
    Stats stats;

    void Describe(Fields& fields);
};

/// Everything about a finished battle.
struct BattleTotalData {
    BattleStartData startData;
    BattleRecord battleRecord;
    BattleEndData endData;

    // Gives the stored score as it is; the two score counters in the stats are not added to it.
    int32_t GetTotalScore() const { return endData.score; }
    int32_t GetSecondsLeft() const { return endData.timeLeft; }
    int32_t GetDestroyedUnitsAmount() const { return endData.stats.destroyedUnits; }
    int32_t GetDestroyedBuildingsAmount() const { return endData.stats.destroyedBuildings; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
