/*
 * Fetches configuration records through the bundles manager and keeps them by id, so a repeated
 * request costs one map lookup. Init has to run first, because each getter that misses its cache
 * goes through the stored bundles pointer. Units and groups share one find-or-load helper, while a
 * level table is reached by way of the settings and the unit's family.
 */
#include "data/ConfigManager/ConfigManager.h"

#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitFamily.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/Config/UnitLevels.h"

namespace Vorlen::inline Data {

VORLEN_COMPONENT(ConfigManager);

void ConfigManager::Init(IBundlesManager& bundles) {
    bundlesManager = &bundles;
    // Resolved only after the pointer is set, so code that waits on the promise can call the
    // getters at once.
    initPromise.Resolve();
}

const std::shared_ptr<const GameSettings>& ConfigManager::GameSettings() {
    // A load that gives null is not kept here, so the next call tries again.
    if (!gameSettings) gameSettings = bundlesManager->GetByType<Data::GameSettings>();
    return gameSettings;
}

template <class T, class L>
const std::shared_ptr<const T>& ConfigManager::Remember(Cache<T>& cache, const L& link, auto prepare) {
    const auto found = cache.find(link.LinkedObjectId());
    if (found != cache.end()) return found->second;
    // The reference stays valid as the cache grows, since unordered_map does not move its elements
    // when it rehashes.
    return cache.emplace(link.LinkedObjectId(), prepare(bundlesManager->GetByLink<T>(link))).first->second;
}

const std::shared_ptr<const Unit>& ConfigManager::GetUnit(const LinkToUnit& linkToUnit) {
    return Remember(unitsCache, linkToUnit, std::identity());
}

const std::shared_ptr<const UnitGroup>& ConfigManager::GetUnitGroup(const LinkToUnitGroup& linkToUnitGroup) {
    return Remember(unitGroupsCache, linkToUnitGroup, [&](std::shared_ptr<const UnitGroup> group) {
        if (!group) return group;
        // The loaded record is const, so the bit goes into a copy, and the cache keeps that copy.
        auto numbered = std::make_shared<UnitGroup>(*group);
        numbered->memberBit = UnitGroupBit(linkToUnitGroup.LinkedObjectId());
        return std::shared_ptr<const UnitGroup>(std::move(numbered));
    });
}

std::shared_ptr<const UnitFamily> ConfigManager::GetUnitFamily(const LinkToUnit& linkToUnit) {
    if (!GameSettings()) return nullptr;
    for (const LinkToUnitFamily& link : gameSettings->player->availableFamilies) {
        const auto family = bundlesManager->GetByLink<UnitFamily>(link);
        if (family && family->ContainsUnit(linkToUnit)) return family;
    }
    return nullptr;
}

std::shared_ptr<const UnitLevels> ConfigManager::GetUnitLevels(const LinkToUnit& linkToUnit) {
    // Leaving before the cache is touched keeps missing settings from being remembered as a
    // missing table. It also makes the use of gameSettings below valid.
    if (!GameSettings()) return nullptr;
    const std::string& id = linkToUnit.LinkedObjectId();
    if (const auto found = unitLevelsCache.find(id); found != unitLevelsCache.end()) return found->second;
    const auto family = GetUnitFamily(linkToUnit);
    // A unit that is in none of the available families gets the player's fallback table.
    auto levels = bundlesManager->GetByLink<UnitLevels>(family ? family->GetUnitLevels(linkToUnit)
                                                               : gameSettings->player->fallbackUnitLevels);
    return unitLevelsCache.emplace(id, std::move(levels)).first->second;
}

}  // namespace Vorlen::inline Data
