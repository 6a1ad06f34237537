/*
 * Builds the full record of a unit at a level and shares it among equal requests. `GetConfig`
 * looks in a process-wide cache first and calls `GetUnitFull` on a miss; that reads the unit's
 * record, raises a copy of it to the level and resolves its skills and perks through the bundles.
 * `Clear` empties the cache, also when the application restarts.
 */
#include "battle/DiscreteBattle/Units/UnitStatGenerator.h"

#include <map>

#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildingLevels.h"

namespace Vorlen::Battle {

namespace {

/// The unit's id, its level, its side and the id of its building.
using Key = std::tuple<std::string, uint32_t, Factions, std::string>;
using Cache = std::map<Key, std::shared_ptr<const UnitFull>, std::less<>>;

Cache& ConfigsCache() {
    // Runs on first use only, so the restart handler is registered once, however often the cache
    // is cleared.
    static Cache cache = [] {
        Services::OnRestartApplication().Add(Object::Process(), [] { UnitStatGenerator::Clear(); });
        return Cache();
    }();
    return cache;
}

}  // namespace

std::shared_ptr<const UnitFull> UnitStatGenerator::GetConfig(Factions faction, const UnitState& unitState,
                                                             const FortBuildingData* buildingData) {
    // A key of views: the map's transparent `std::less<>` compares it with the stored strings, so
    // a hit copies none. Without a building the last part is empty.
    const std::tuple key(std::string_view(unitState.linkToUnit.LinkedObjectId()), unitState.level, faction,
                         buildingData ? std::string_view(buildingData->instanceId) : "");
    Cache& cache = ConfigsCache();
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;

    auto config = GetUnitFull(unitState, buildingData);
    // Now the strings are copied, as the views would not outlive the caller's state. A null is not
    // stored, so an unknown unit is looked up again next time.
    if (config) cache.emplace(Key(key), config);
    return config;
}

std::shared_ptr<const UnitFull> UnitStatGenerator::GetUnitFull(const UnitState& unitState,
                                                               const FortBuildingData* buildingData) {
    IBundlesManager& bundles = Services::BundlesManager();
    const auto record = bundles.GetByLink<Unit>(unitState.linkToUnit);
    if (!record) return nullptr;
    const auto buildingLevels = bundles.GetByType<BuildingLevels>();
    const auto unitLevels = Services::ConfigManager().GetUnitLevels(unitState.linkToUnit);
    // A building's level wins over the state's: with 5 and 3, the stats, skills and perks are
    // those of level 5.
    const uint32_t level = buildingData ? buildingData->level : unitState.level;

    auto config = std::make_shared<UnitFull>();
    config->link = unitState.linkToUnit;
    config->unit = record->GetUpgradedUnitCopy(*buildingLevels, *unitLevels, level);
    config->unitState = unitState;
    config->aggroTargets = UnitFilters::LoadGroup(record->aggroTargets);
    if (buildingData) config->spawnSlots = buildingData->units;

    for (const auto& entry : record->GetAvailableAtLevelSkills(level)) {
        // A link that resolves to nothing is skipped, so the list holds no null.
        if (Skill* skill = bundles.GetByLink<Skill>(entry.linkToSkill)) config->skills.push_back(skill);
    }
    for (const auto& entry : record->GetAvailableAtLevelPerks(level)) {
        if (Perk* perk = bundles.GetByLink<Perk>(entry.linkToPerk)) config->perks.push_back(perk);
    }
    return config;
}

void UnitStatGenerator::Clear() {
    ConfigsCache().clear();
}

}  // namespace Vorlen::Battle
