/*
 * Turns a unit's record into its figures at a given level and reads single figures from it.
 * GetUnitConfig keeps the upgraded records by link and level until the application restarts. The
 * getters and ParamChanged take records by reference and store nothing, so a caller has to rule
 * out a null result of GetUnitConfig before passing it on.
 */
#include "ui/Windows/Stats/UnitStatsHelper.h"

#include <map>

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/UnitLevels.h"

namespace Vorlen::UI::UnitStatsHelper {

namespace {

/// A restart may bring other content, so it starts anew.
struct ConfigsCache final : Object {
    ConfigsCache() {
        // Registered when the first lookup creates the cache. Records already handed out outlive
        // the clearing, because their holders share ownership.
        Services::OnRestartApplication().Add(this, [this] { configs.clear(); });
    }

    std::map<std::pair<LinkToUnit, uint32_t>, std::shared_ptr<const Unit>> configs;
};

// Takes `auto` so that both parameter enums can share it.
float Unknown(auto parameter) {
    Log::Error("Unknown unit param type {0}", parameter);
    return 0;
}

}  // namespace

std::shared_ptr<const Unit> GetUnitConfig(const LinkToUnit& link, uint32_t level) {
    static ConfigsCache cache;
    // Indexing adds an empty entry for a new key. If the unit is not found, the entry stays null
    // and the next call searches again.
    auto& config = cache.configs[{link, level}];
    if (config) return config;

    IBundlesManager& bundles = Services::BundlesManager();
    if (const auto unit = bundles.GetByLink<Unit>(link)) {
        config = std::make_shared<Unit>(unit->GetUpgradedUnitCopy(
            *bundles.GetByType<BuildingLevels>(), *Services::ConfigManager().GetUnitLevels(link), level));
    }
    return config;
}

std::shared_ptr<const Unit> GetUnitConfig(const UnitState& state) {
    return GetUnitConfig(state.linkToUnit, state.level);
}

float GetParamFromUnit(UnitParameter parameter, const Unit& unit) {
    switch (parameter) {
        case UnitParameter::SpawnCost:
            return unit.spawnCost;
        case UnitParameter::Health:
            return unit.health;
        case UnitParameter::SquadHealth:
            return unit.health * unit.squadSize;
        case UnitParameter::Armor:
            return unit.armor;
        case UnitParameter::SquadSize:
            return unit.squadSize;
        case UnitParameter::Damage:
            return unit.damage;
        case UnitParameter::Speed: {
            // Ticks for two cells become cells per second, rounded up: 0.8 seconds give 2 / 0.8 =
            // 2.5, so 3. The check on the next line avoids dividing by zero.
            const float seconds =
                Services::ConfigManager().GameSettings()->battle->TicksToTime(unit.moveTicksPer2Cells);
            return seconds > 0 ? std::ceil(2 / seconds) : 0;
        }
        default:
            return Unknown(parameter);
    }
}

float GetParamFromBuilding(BuildingParameter parameter, const Unit& unit) {
    switch (parameter) {
        case BuildingParameter::Health:
            return unit.health;
        case BuildingParameter::Armor:
            return unit.armor;
        case BuildingParameter::ArmorPenetration:
            return unit.armorPenetration;
        case BuildingParameter::Damage:
            return unit.damage;
        case BuildingParameter::BuildingPointsIncome:
            return unit.buildingPointsIncome;
        default:
            return Unknown(parameter);
    }
}

bool ParamChanged(BuildingParameter parameter, const Unit& current, const Unit& next, const BuildingLevel& currentLevel,
                  const BuildingLevel& nextLevel) {
    switch (parameter) {
        case BuildingParameter::Undefined:
            return false;
        case BuildingParameter::BarrackSlotsAmount:
            // Counts as changed without a look at either record.
            return true;
        case BuildingParameter::BuildingZoneSize:
            return current.isHeadquarters;
        case BuildingParameter::ResourcesIncome:
            // This income is held by the building's level, not by the unit's record, so the getter
            // below cannot supply it.
            return currentLevel.spawnResourceIncomePer10Ticks != nextLevel.spawnResourceIncomePer10Ticks;
        default:
            // A parameter unknown to the getter is logged twice and compares 0 with 0, so it
            // counts as unchanged.
            return GetParamFromBuilding(parameter, current) != GetParamFromBuilding(parameter, next);
    }
}

}  // namespace Vorlen::UI::UnitStatsHelper
