/*
 * Tells what a building's next stage costs and how many barrack slots or buildings a level allows,
 * from the tables in one BuildingUpgrade. Stages are found by index, while slots and amounts are
 * found by threshold, scanning the rows from the back. An empty table gives a default, so the code
 * after each such check can rely on at least one row. Describe passes the same tables to Fields.
 */
#include "data/SharedData/Config/BuildingUpgrade.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(BuildingUpgrade);

// With three stages, level 0 gives stages[1] and level 1 gives stages[2]. Level 2 has no next
// stage, so it logs and gives stages[2] again.
BuildingUpgradeStage BuildingUpgrade::GetNextUpgradeStage(uint32_t level) const {
    if (stages.empty()) {
        Log::Warning("Building Upgrade Stages for type {0} are, using default", assetName);
        return BuildingUpgradeStage::Default();
    }
    // size() is unsigned, so the subtraction would wrap on an empty table; the check above has to
    // come first.
    if (level < stages.size() - 1) return stages[level + 1];
    Log::Warning("BuildingUpgrade {0} for building of type {1} not defined, using upgrade {2}", level, assetName,
                 stages.size() - 1);
    return stages.back();
}

uint32_t BuildingUpgrade::GetBarrackSlotsAmount(uint32_t level) const {
    if (barrackSlotsAmount.empty()) return defaultBarrackSlotsAmount;
    // The first hit from the back wins, so the rows must rise by level. With rows for levels 1 and
    // 5, level 4 passes over the second row and takes the first.
    for (const BarrackSlotsAmount& row : std::views::reverse(barrackSlotsAmount)) {
        if (row.level <= level) return row.slotsAmount;
    }
    Log::Error("BarrackSlotsAmount for building of type {0} not defined, using {1}", assetName,
               barrackSlotsAmount.size() - 1);
    return barrackSlotsAmount.back().slotsAmount;
}

uint32_t BuildingUpgrade::GetMaxAmount(uint32_t headquartersLevel) const {
    if (amountLimits.empty()) return defaultAmountLimit;
    // Needs rows that rise by headquartersLevel, for the same reason as the slots.
    for (const BuildingAmountLimit& row : std::views::reverse(amountLimits)) {
        if (row.headquartersLevel <= headquartersLevel) return row.maxAmount;
    }
    Log::Error("Amounts for building of type {0} not defined, using {1}", assetName, amountLimits.size() - 1);
    return amountLimits.back().maxAmount;
}

uint32_t BuildingUpgrade::GetMostBarrackSlots() const {
    if (barrackSlotsAmount.empty()) return defaultBarrackSlotsAmount;
    // Compares all rows, so their order doesn't matter here. std::ranges::max needs a range that
    // isn't empty, hence the check above.
    return std::ranges::max(barrackSlotsAmount, {}, &BarrackSlotsAmount::slotsAmount).slotsAmount;
}

uint32_t BuildingUpgrade::GetMostAmount() const {
    if (amountLimits.empty()) return defaultAmountLimit;
    return std::ranges::max(amountLimits, {}, &BuildingAmountLimit::maxAmount).maxAmount;
}

void LevelRequirement::Describe(Fields& fields) {
    fields.Add("usePlayerLevel", usePlayerLevel);
    fields.Add("level", level);
}

void BuildingUpgradeStage::Describe(Fields& fields) {
    fields.Add("cost", cost);
    fields.Add("requirements", requirements);
}

void BuildingAmountLimit::Describe(Fields& fields) {
    fields.Add("headquartersLevel", headquartersLevel);
    fields.Add("maxAmount", maxAmount);
}

void BarrackSlotsAmount::Describe(Fields& fields) {
    fields.Add("level", level);
    fields.Add("slotsAmount", slotsAmount);
}

void BuildingUpgrade::Describe(Fields& fields) {
    fields.Add("stages", stages);
    fields.Add("amountLimits", amountLimits);
    fields.Add("barrackSlotsAmount", barrackSlotsAmount);
    fields.Add("defaultAmountLimit", defaultAmountLimit);
    fields.Add("defaultBarrackSlotsAmount", defaultBarrackSlotsAmount);
}

}  // namespace Vorlen::inline Data
