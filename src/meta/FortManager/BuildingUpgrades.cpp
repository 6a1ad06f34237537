/*
 * Looks up a building's upgrade content through the bundles and scales a barrack's income by its
 * level. The link overload resolves the unit first and then hands over to the other one, so both
 * answer null for a building that has no upgrade.
 */
#include "meta/FortManager/BuildingUpgrades.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildingLevels.h"

namespace Vorlen::Meta {

std::shared_ptr<const BuildingUpgrade> FindUpgrade(const Unit& building) {
    if (!building.buildingUpgrade.HasValue()) return nullptr;
    return Services::BundlesManager().GetByLink<BuildingUpgrade>(building.buildingUpgrade);
}

std::shared_ptr<const BuildingUpgrade> FindUpgrade(const LinkToUnit& building) {
    const auto& unit = Services::ConfigManager().GetUnit(building);
    return unit ? FindUpgrade(*unit) : nullptr;
}

uint32_t GetSpawnIncome(const FortBuildingData& barrack) {
    const BuildingLevel level = Services::BundlesManager().GetByType<BuildingLevels>()->GetLevel(barrack.level);
    const uint32_t income = Services::ConfigManager().GetUnit(barrack.linkToUnit)->spawnResourceIncomePer10Ticks;
    // The level's value is a percentage: 5 at 150 gives 750 / 100 = 7, rounded down.
    return income * level.spawnResourceIncomePer10Ticks / 100;
}

}  // namespace Vorlen::Meta
