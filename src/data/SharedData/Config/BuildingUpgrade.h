#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A level that the player, or else the headquarters, must have reached.
struct LevelRequirement {
    bool usePlayerLevel = false;
    uint32_t level = 0;

    void Describe(Fields& fields);
};

struct BuildingUpgradeStage {
    Cost cost;
    std::vector<LevelRequirement> requirements;

    static BuildingUpgradeStage Default() { return {{LinkToResource("Resource1"), 1}}; }

    void Describe(Fields& fields);
};

struct BuildingAmountLimit {
    uint32_t headquartersLevel = 0;
    uint32_t maxAmount = 0;

    void Describe(Fields& fields);
};

struct BarrackSlotsAmount {
    uint32_t level = 0;
    uint32_t slotsAmount = 0;

    void Describe(Fields& fields);
};

/// How many a fort may have of a kind of building that has no upgrade.
inline constexpr uint32_t UnlimitedBuildingsAmount = 999;

/// What the levels of one kind of building cost, and how many of it a fort may have. A look-up that matches no row is
/// logged and has the last one.
struct BuildingUpgrade {
    std::string assetName;                     ///< For messages.
    std::vector<BuildingUpgradeStage> stages;  ///< Indexed by the level that the stage reaches.
    std::vector<BuildingAmountLimit> amountLimits;
    std::vector<BarrackSlotsAmount> barrackSlotsAmount;
    uint32_t defaultAmountLimit = 1;
    uint32_t defaultBarrackSlotsAmount = 1;

    int32_t GetMaxAvailableLevel() const { return static_cast<int32_t>(stages.size()) - 1; }
    BuildingUpgradeStage GetNextUpgradeStage(uint32_t level) const;
    uint32_t GetBarrackSlotsAmount(uint32_t level) const;
    uint32_t GetMaxAmount(uint32_t headquartersLevel) const;
    /// At any level of the building or of the headquarters.
    uint32_t GetMostBarrackSlots() const;
    uint32_t GetMostAmount() const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
