/*
 * Finds the row of figures for a building level and lists the fields of the level table. The
 * lookup gives a usable row for any level.
 */
#include "data/SharedData/Config/BuildingLevels.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(BuildingLevels);

BuildingLevel BuildingLevels::GetLevel(uint32_t level) const {
    // Tested first because back() and size() - 1 below need at least one row. The default of 100
    // percent leaves base values unchanged.
    if (levels.empty()) {
        Log::Warning("Building levels are empty, using default");
        return BuildingLevel::Default();
    }
    // Levels count from 0: with three rows, level 2 gets the last row directly, and level 5 gets
    // the same row after a warning.
    if (level < levels.size()) return levels[level];
    Log::Warning("BuildingLevel {0} for buildings not defined in BuildingLevels cfg, using level {1}", level,
                 levels.size() - 1);
    return levels.back();
}

void BuildingLevel::Describe(Fields& fields) {
    fields.Add("stats", stats);
    fields.Add("buildingPointsIncome", buildingPointsIncome);
    fields.Add("spawnResourceIncomePer10Ticks", spawnResourceIncomePer10Ticks);
}

void BuildingLevels::Describe(Fields& fields) {
    fields.Add("levels", levels);
    fields.Add("defaultMaxLevel", defaultMaxLevel);
    fields.Add("maxBarrackSlotsAmount", maxBarrackSlotsAmount);
}

}  // namespace Vorlen::inline Data
