#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::Battle {

/// Raises a unit's record to its level and gathers its skills and perks.
namespace UnitStatGenerator {

/// Equal requests get the same record until `Clear`, so every squad and pool of a unit shares one. Null when there is
/// no such unit.
std::shared_ptr<const UnitFull> GetConfig(Factions faction, const UnitState& unitState,
                                          const FortBuildingData* buildingData = nullptr);

/// A new record, outside the cache.
std::shared_ptr<const UnitFull> GetUnitFull(const UnitState& unitState, const FortBuildingData* buildingData = nullptr);

void Clear();

}  // namespace UnitStatGenerator

}  // namespace Vorlen::Battle
