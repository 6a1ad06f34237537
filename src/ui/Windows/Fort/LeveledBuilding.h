#pragma once

#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/Unit.h"

namespace Vorlen::UI {

using BuildingStatRow = GameSettingsUI::BuildingParameterIcon;

/// The figures that the building windows list, in their order.
const std::vector<BuildingStatRow>& BuildingStatRows();

/// A building at one of its levels.
struct LeveledBuilding {
    LeveledBuilding(const LinkToUnit& link, uint32_t level);

    /// The two incomes are in percent. Nothing for a figure that the building does not have.
    std::optional<float> Figure(BuildingParameter parameter) const;

    uint32_t level;
    std::shared_ptr<const Unit> unit;
    BuildingLevel percentages;
};

}  // namespace Vorlen::UI
