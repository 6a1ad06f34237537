/*
 * Works out the figures of a building at a given level. The constructor looks up the unit's config
 * and the percentages of that level once, and Figure then picks from these two, the barrack
 * upgrade or the fort settings. An empty result means that the building has no such figure, which
 * differs from a figure of zero.
 */
#include "ui/Windows/Fort/LeveledBuilding.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "meta/FortManager/BuildingUpgrades.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::UI {

const std::vector<BuildingStatRow>& BuildingStatRows() {
    return Services::ConfigManager().GameSettings()->ui->buildingParametersToShow;
}

LeveledBuilding::LeveledBuilding(const LinkToUnit& link, uint32_t level)
    : level(level),
      unit(UnitStatsHelper::GetUnitConfig(link, level)),
      percentages(Services::BundlesManager().GetByType<BuildingLevels>()->GetLevel(level)) {}

std::optional<float> LeveledBuilding::Figure(BuildingParameter parameter) const {
    const auto& widths = Services::ConfigManager().GameSettings()->fort->buildAreaWidthPerHeadquaterLevel;
    switch (parameter) {
        case BuildingParameter::BuildingPointsIncome:
            return percentages.buildingPointsIncome;
        case BuildingParameter::ResourcesIncome:
            if (unit->isBarrack) return percentages.spawnResourceIncomePer10Ticks;
            return std::nullopt;
        case BuildingParameter::BarrackSlotsAmount:
            if (const auto upgrade = Meta::FindUpgrade(*unit); upgrade && unit->isBarrack) {
                return upgrade->GetBarrackSlotsAmount(level);
            }
            return std::nullopt;
        case BuildingParameter::BuildingZoneSize:
            // The level itself is the index. With three widths, level 2 reads the last one and
            // level 3 gives nothing.
            if (unit->isHeadquarters && level < widths.size()) return widths[level];
            return std::nullopt;
        default:
            return UnitStatsHelper::GetParamFromBuilding(parameter, *unit);
    }
}

}  // namespace Vorlen::UI
