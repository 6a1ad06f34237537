/*
 * Registers the fields of a fort and of its buildings, which nest inside it.
 */
#include "data/SharedData/DTO/FortBuildingData.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

// Names the whole fort only; a FortBuildingData is reached through the buildings list of its fort.
VORLEN_ASSET(PlayerFortData);

void FortBuildingData::Describe(Fields& fields) {
    fields.Add("instanceId", instanceId);
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("linkToRace", linkToRace);
    fields.Add("level", level);
    fields.Add("placed", placed);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("units", units);
}

void PlayerFortData::Describe(Fields& fields) {
    fields.Add("linkToRace", linkToRace);
    fields.Add("buildings", buildings);
}

}  // namespace Vorlen::inline Data
