#pragma once

#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// One building of a fort.
struct FortBuildingData {
    std::string instanceId;
    LinkToUnit linkToUnit;
    LinkToRace linkToRace;
    uint32_t level = 0;
    bool placed = false;  ///< Standing in the fort, and not in storage.
    Vector3Cm position;
    int32_t rotation = 0;           ///< In degrees.
    std::vector<LinkToUnit> units;  ///< Of a barrack.

    bool operator==(const FortBuildingData&) const = default;

    void Describe(Fields& fields);
};

/// A player's fort, or a canned one from the content.
struct PlayerFortData {
    LinkToRace linkToRace;
    std::vector<FortBuildingData> buildings;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
