// The fort manager's answers: what the fort has, and what it has room for.

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "data/SharedData/Config/Unit.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "meta/FortManager/FortManager.h"
#include "meta/FortManager/FortObjectWrapper.h"

namespace Vorlen::Meta {

namespace {

/// A unit that the content lacks costs and brings nothing.
const Unit& UnitOf(const LinkToUnit& link) {
    // One shared instance, static so that the returned reference stays valid after the call.
    static const Unit unknown;
    const auto& unit = Services::ConfigManager().GetUnit(link);
    return unit ? *unit : unknown;
}

}  // namespace

std::vector<FortBuildingData> FortManager::GetBuildingsInStorage() const {
    return Services::ProfileManager().Buildings().GetStashedBuildingsForActiveRace();
}

std::vector<FortBuildingData> FortManager::GrabPlacedBuildings() const {
    std::vector<FortBuildingData> buildings = GetCurrentFortData().buildings;
    // Drops stored buildings and those whose placement is not confirmed, as far as their data says
    // they are not placed.
    std::erase_if(buildings, [](const FortBuildingData& building) { return !building.placed; });
    return buildings;
}

Rect FortManager::GetBuildZone() const {
    const GameSettingsFort& settings = *Services::ConfigManager().GameSettings()->fort;
    const uint32_t level = Services::ProfileManager().Buildings().GetHeadquaterLevel();
    Rect zone = settings.buildAreaDefault;
    // The list is indexed directly by level and replaces the width alone. With widths {10, 12,
    // 14}, level 2 gives 14, while level 3 is past the end and keeps the default width.
    if (level < settings.buildAreaWidthPerHeadquaterLevel.size()) {
        zone.width = static_cast<float>(settings.buildAreaWidthPerHeadquaterLevel[level]);
    }
    return zone;
}

uint32_t FortManager::GetPower() const {
    return Services::ProfileManager().Buildings().GetActiveFortPower();
}

std::vector<UnitState> FortManager::GetAvailableUnitsForBarrack() const {
    std::vector<UnitState> units = Services::ProfileManager().Units().GetAvailableUnits();
    std::erase_if(units, [](const UnitState& unit) { return !UnitOf(unit.linkToUnit).allowedInsideBarracks; });
    return units;
}

uint32_t FortManager::GetUnlockedBarrackSlotsAmount(const FortBuildingData& fortBuildingData) const {
    const auto upgrade = FindUpgrade(fortBuildingData.linkToUnit);
    // A building without upgrade content gets the default amount of a freshly made
    // BuildingUpgrade, whatever its level.
    return upgrade ? upgrade->GetBarrackSlotsAmount(fortBuildingData.level)
                   : BuildingUpgrade().defaultBarrackSlotsAmount;
}

uint32_t FortManager::GetSlotUnlockLevel(const FortBuildingData& buildingData, uint32_t slotIndex) const {
    if (const auto upgrade = FindUpgrade(buildingData.linkToUnit)) {
        for (const BarrackSlotsAmount& row : upgrade->barrackSlotsAmount) {
            // The index counts from 0 and the rows count slots, hence the + 1. With a row of 3
            // slots at level 4, index 2 looks for 3 and gives 4. Level 1 is the answer when no row
            // matches.
            if (row.slotsAmount == slotIndex + 1) return row.level;
        }
    }
    return 1;
}

uint32_t FortManager::GetBuildingPointsCost(const LinkToUnit& linkToUnit) const {
    return UnitOf(linkToUnit).buildingPointsCost;
}

uint32_t FortManager::GetBuildingPointsIncome(const FortBuildingData& fortBuildingData) const {
    const BuildingLevel level =
        Services::BundlesManager().GetByType<BuildingLevels>()->GetLevel(fortBuildingData.level);
    // The level's value is a percentage, multiplied in before the division to lose less: 5 at 130
    // gives 650 / 100 = 6, whereas dividing first would give 5.
    return UnitOf(fortBuildingData.linkToUnit).buildingPointsIncome * level.buildingPointsIncome / 100;
}

uint32_t FortManager::GetTotalBuildingPointsCost() const {
    uint32_t total = 0;
    // Counts what the profile has as placed. A building still being positioned is not among it, so
    // CanBePlaced adds that cost itself.
    for (const auto& building : Services::ProfileManager().Buildings().GetPlacedBuildingsForActiveRace()) {
        total += GetBuildingPointsCost(building.linkToUnit);
    }
    return total;
}

uint32_t FortManager::GetTotalBuildingPointsIncome() const {
    uint32_t total = 0;
    for (const auto& building : GrabPlacedBuildings()) total += GetBuildingPointsIncome(building);
    return total;
}

uint32_t FortManager::GetMaxBuildingsAmount(const LinkToUnit& linkToUnit) const {
    const auto upgrade = FindUpgrade(linkToUnit);
    // Without upgrade content there is no table of limits to apply.
    if (!upgrade) return UnlimitedBuildingsAmount;
    const auto headquarters = std::ranges::find_if(
        allObjects, [](const auto& object) { return object && object->GetUnitConfig().isHeadquarters; });
    // The limit depends on the level of the first headquarters found, placed or not. A fort
    // without one is treated as level 0.
    return upgrade->GetMaxAmount(headquarters == allObjects.end() ? 0 : (*headquarters)->GetFortBuildingData().level);
}

bool FortManager::CanUpgrade(const FortBuildingData& fortBuilding) const {
    const auto upgrade = FindUpgrade(fortBuilding.linkToUnit);
    // False without upgrade content, and at the top level: with a maximum of 5, level 4 can be
    // upgraded and level 5 cannot. The comparison is correct even if the two sides differ in
    // signedness.
    return upgrade && std::cmp_less(fortBuilding.level, upgrade->GetMaxAvailableLevel());
}

bool FortManager::CanBePlaced(const LinkToUnit& linkToUnit) const {
    const uint32_t income = GetTotalBuildingPointsIncome();
    const uint32_t cost = GetTotalBuildingPointsCost();
    // The first test guards the unsigned subtraction, which would wrap to a huge number if cost
    // exceeded income. With income 100 and cost 80, a building for 20 still fits and one for 25
    // does not; with income 50 and cost 60 nothing does, not even a free one.
    return income >= cost && income - cost >= GetBuildingPointsCost(linkToUnit);
}

bool FortManager::CanBePurchased(const LinkToUnit& linkToUnit) const {
    // Strictly less, as the new building must fit too: with a limit of 3, owning 2 allows a
    // purchase and owning 3 does not.
    return Services::ProfileManager().Buildings().GetBuildingsAmount(linkToUnit) < GetMaxBuildingsAmount(linkToUnit);
}

}  // namespace Vorlen::Meta
