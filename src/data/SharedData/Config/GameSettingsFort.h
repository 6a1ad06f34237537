/*
 * Holds the fort's configuration, from scene and shop links to the build area and the rotations
 * and stats of buildings. Two of the nested types are the rows of the searched lists, and the Get
 * methods turn a matching row, or its absence, into a value.
 */
#pragma once

#include "data/SharedData/Config/DuplicateProductionConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {
// A declaration is enough here, because the icons are held by pointer; code that looks into a
// Sprite has to include its header.
class Sprite;
}

namespace Vorlen::inline Data {

struct GameSettingsFort {
    struct BasicBuildingStatIcon {
        BuildingParameter parameter{};
        std::shared_ptr<const Sprite> icon;

        void Describe(Fields& fields);
    };

    struct BasicBuildingStatsToShow {
        std::vector<UnitType> buildingTypes;
        std::vector<BasicBuildingStatIcon> statsToShow;

        void Describe(Fields& fields);
    };

    struct StartBuildingRotation {
        LinkToBuildingUpgrade type;
        int32_t rotation = 0;

        void Describe(Fields& fields);
    };

    LinkToScene fortManagerSceneLink;
    std::vector<LinkToUnit> unitsForShop;
    float gridCasterRotationRefreshTriggerThreshold = 1;
    float gridCasterMoveRefreshTriggerThreshold = 0.1f;
    LinkToBattlefield linkToBattlefieldTryBase;
    LinkToCardGenerator linkToCardGeneratorTryBase;
    std::vector<LinkToResource> resourcesToListenToUpdateNotifications;
    std::vector<BasicBuildingStatsToShow> statsToShow;
    std::vector<StartBuildingRotation> buildingRotations;
    int32_t defaultBuidingRotation = 0;
    Rect buildAreaDefault{-65, -15, 160, 30};
    // In the default each entry is ten times its index: index 3 gives 30 and index 15, the last,
    // gives 150. An index has to stay below the list's size, which is 16 unless configured
    // otherwise.
    std::vector<int32_t> buildAreaWidthPerHeadquaterLevel{0,  10, 20,  30,  40,  50,  60,  70,
                                                          80, 90, 100, 110, 120, 130, 140, 150};
    DuplicateProductionConfig duplicateProductionConfig;
    float totemDefaultFullness = 0.5f;

    /// In degrees.
    int32_t GetStartBuildingRotation(const LinkToBuildingUpgrade& buildingType) const;
    // Returns a copy, so the result doesn't depend on the lifetime of the settings.
    BasicBuildingStatsToShow GetBasicBuildingStatsToShow(UnitType buildingType) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
