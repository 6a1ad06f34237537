#pragma once

#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/DTO/FortBuildingData.h"

namespace Vorlen::Meta {

/// Null for a building without levels, and for one that the content lacks.
std::shared_ptr<const BuildingUpgrade> FindUpgrade(const Unit& building);
std::shared_ptr<const BuildingUpgrade> FindUpgrade(const LinkToUnit& building);

/// What a barrack earns towards its next unit in ten ticks, at its level.
uint32_t GetSpawnIncome(const FortBuildingData& barrack);

}  // namespace Vorlen::Meta
