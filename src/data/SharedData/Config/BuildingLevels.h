#pragma once

#include "data/SharedData/Config/UnitLevels.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A building level's figures, each in percent of the building's base value.
struct BuildingLevel {
    LevelStats stats;
    uint32_t buildingPointsIncome = 0;
    uint32_t spawnResourceIncomePer10Ticks = 0;

    static BuildingLevel Default() { return {LevelStats::Default(), 100, 100}; }

    void Describe(Fields& fields);
};

/// The levels of all buildings, indexed by level.
struct BuildingLevels {
    static constexpr std::string_view Kind = "BuildingLevels";

    std::vector<BuildingLevel> levels;
    int32_t defaultMaxLevel = 15;
    int32_t maxBarrackSlotsAmount = 4;

    /// A level past the table is logged and has the last row.
    BuildingLevel GetLevel(uint32_t level) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
