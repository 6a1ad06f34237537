#pragma once

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Data {

/// One province of a campaign's map.
struct MapSector {
    struct SectorFortSave {
        int32_t raceId = 0;
        bool isRaidSave = false;
        std::string fortSaveName;

        void Describe(Fields& fields);
    };

    uint32_t id = 0;
    int32_t startLevel = 1;
    LevelUpgradeCosts provinceLevelUpgradeCosts;
    int32_t baseFortPower = 10000;
    std::vector<uint32_t> neighbours;
    CampaignPlayerType defaultOwner{};
    int32_t defaultRaceId = 0;
    bool isPassable = false;
    bool containsCapital = false;
    std::vector<SectorFortSave> fortSaves;
    Vector2 markerOffset;
    Vector2 gorlassMarkerOffset;
    Vector2 capitalMarkerOffset;

    MapSector() = default;
    MapSector(uint32_t provinceId, std::vector<uint32_t> neighbours, CampaignPlayerType defaultOwner, bool isPassable,
              bool containsCapital);

    /// Falls back on the race's other kind of save; empty when it has none.
    std::string GetFortSaveName(int32_t race, bool isRaid) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
