#pragma once

#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/UnitState.h"

namespace Vorlen::UI::UnitStatsHelper {

/// The unit with its figures at that level. Null for a unit that the content lacks.
std::shared_ptr<const Unit> GetUnitConfig(const LinkToUnit& link, uint32_t level);
std::shared_ptr<const Unit> GetUnitConfig(const UnitState& state);

/// These two log a parameter that is no figure of the record, and give 0 for it.
float GetParamFromUnit(UnitParameter parameter, const Unit& unit);
float GetParamFromBuilding(BuildingParameter parameter, const Unit& unit);

/// Whether a building's next level may change the parameter.
bool ParamChanged(BuildingParameter parameter, const Unit& current, const Unit& next, const BuildingLevel& currentLevel,
                  const BuildingLevel& nextLevel);

}  // namespace Vorlen::UI::UnitStatsHelper
