/*
 * Holds the interface settings: loading and selection limits, the parameters to display with their
 * sprites, and the icons for PvP ratings. The icon rows pair a key with a shared sprite, and
 * GetPvpRatingIcon looks through the rating rows for the nearest ratio.
 */
#pragma once

#include "data/SharedData/DTO/PvpRating.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
// A forward declaration is enough for a shared_ptr member, so users of these settings need not
// include the sprite header.
class Sprite;
}

namespace Vorlen::inline Data {

struct GameSettingsUI {
    struct UnitTypeIcon {
        UnitType unitType{};
        std::shared_ptr<const Sprite> sprite;

        void Describe(Fields& fields);
    };

    struct UnitParameterIcon {
        UnitParameter unitParameter{};
        std::shared_ptr<const Sprite> sprite;

        void Describe(Fields& fields);
    };

    struct BuildingParameterIcon {
        BuildingParameter buildingParameter{};
        std::shared_ptr<const Sprite> sprite;

        void Describe(Fields& fields);
    };

    struct PvpRatingIcon {
        // A point to measure distance from, not a threshold: a rating can take this icon from
        // either side of the value.
        float attackToDefenseRatio = 0;
        std::shared_ptr<const Sprite> icon;

        void Describe(Fields& fields);
    };

    float minLoadingVisibility = 2;  ///< In seconds.
    int32_t enemiesSelectionOpponentsCount = 3;
    std::vector<UnitTypeIcon> enemyFortInfoToShow;
    std::vector<UnitParameterIcon> unitParametersToShow;
    std::vector<UnitParameterIcon> gorlassParametersToShow;
    std::vector<BuildingParameterIcon> buildingParametersToShow;
    std::vector<PvpRatingIcon> pvpRatingIcons;
    float unitDeployMarkerScale = 2;
    bool showEnergyLimit = false;

    /// The first icon whose ratio is nearest to the rating's.
    std::shared_ptr<const Sprite> GetPvpRatingIcon(const PvpRating& rating) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
