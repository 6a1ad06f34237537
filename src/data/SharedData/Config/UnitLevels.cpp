/*
 * Looks up a unit's figures for a level and the price of an upgrade, and hands both tables to
 * Fields. Both lookups use the level as an index from 0, and they log an error and return a
 * substitute when it is out of range.
 */
#include "data/SharedData/Config/UnitLevels.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(UnitLevels);

UnitLevels::UnitLevel UnitLevels::GetLevel(uint32_t level) const {
    // This test must come first: without levels, size() - 1 below would wrap round and back()
    // would have no element to give.
    if (levels.empty()) {
        Log::Error("unit levels cfg has no values defined");
        return {};
    }
    // With five levels, 0 to 4 give their own row, while level 7 is logged and gets row 4.
    if (level < levels.size()) return levels[level];
    Log::Error("level is {0} not defined in UnitLevels cfg, using level {1}", level, levels.size() - 1);
    return levels.back();
}

// The size is taken as a signed number to match targetLevel. With costs of 0, 50 and 80, level 2
// costs 80, while level 3 is logged and gives 0, not the last cost as GetLevel would.
int32_t LevelUpgradeCosts::GetUpgradeCost(int32_t targetLevel) const {
    if (targetLevel >= 0 && targetLevel < std::ssize(upgradeToThisLevelCosts)) {
        return upgradeToThisLevelCosts[targetLevel];
    }
    Log::Error("no upgrade cost for level {0}", targetLevel);
    return 0;
}

void LevelStats::Describe(Fields& fields) {
    fields.Add("damage", damage);
    fields.Add("maxHealth", maxHealth);
    fields.Add("armor", armor);
    fields.Add("armorPenetration", armorPenetration);
}

void UnitLevels::UnitLevel::Describe(Fields& fields) {
    fields.Add("costCards", costCards);
    fields.Add("costResource", costResource);
    fields.Add("stats", stats);
}

void UnitLevels::Describe(Fields& fields) {
    fields.Add("visualLevelOffset", visualLevelOffset);
    fields.Add("levels", levels);
    fields.Add("linkToResource", linkToResource);
    fields.Add("dustConversionRate", dustConversionRate);
    fields.Add("tierUpgradeCost", tierUpgradeCost);
    fields.Add("totalLevelsCount", totalLevelsCount);
    fields.Add("damageIncrement", damageIncrement);
    fields.Add("maxHealthIncrement", maxHealthIncrement);
    fields.Add("armorIncrement", armorIncrement);
    fields.Add("armorPenetrationIncrement", armorPenetrationIncrement);
}

void LevelUpgradeCosts::Describe(Fields& fields) {
    fields.Add("linkToResource", linkToResource);
    fields.Add("upgradeToThisLevelCosts", upgradeToThisLevelCosts);
}

}  // namespace Vorlen::inline Data
