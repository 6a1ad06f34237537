/*
 * Builds a map province, finds the name of the fort save for a race, and hands the province to
 * Fields by name. The save lookup prefers the requested kind, raid or ordinary, and settles for
 * the other kind of the same race.
 */
#include "data/SharedData/Config/MapSector.h"

#include "engine/base/Log.h"

namespace Vorlen::inline Data {

// The members not passed in keep their defaults from the header, such as start level 1 and an
// empty list of fort saves.
MapSector::MapSector(uint32_t provinceId, std::vector<uint32_t> neighbours, CampaignPlayerType defaultOwner,
                     bool isPassable, bool containsCapital)
    : id(provinceId),
      neighbours(std::move(neighbours)),
      defaultOwner(defaultOwner),
      isPassable(isPassable),
      containsCapital(containsCapital) {}

std::string MapSector::GetFortSaveName(int32_t race, bool isRaid) const {
    const SectorFortSave* otherKind = nullptr;
    for (const SectorFortSave& save : fortSaves) {
        if (save.raceId != race) continue;
        if (save.isRaidSave == isRaid) return save.fortSaveName;
        // Remembered while the search goes on, since an exact match may still follow. With several
        // of the other kind, the last one stands.
        otherKind = &save;
    }
    // A missing raid save is logged even when an ordinary one stands in for it, while an ordinary
    // request served by a raid save passes silently.
    if (isRaid) {
        Log::Error("province {0} has no raid fort save for race {1}", id, race);
    } else if (!otherKind) {
        Log::Error("province {0} has no fort save for race {1}", id, race);
    }
    return otherKind ? otherKind->fortSaveName : "";
}

void MapSector::SectorFortSave::Describe(Fields& fields) {
    fields.Add("raceId", raceId);
    fields.Add("isRaidSave", isRaidSave);
    fields.Add("fortSaveName", fortSaveName);
}

void MapSector::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("startLevel", startLevel);
    fields.Add("provinceLevelUpgradeCosts", provinceLevelUpgradeCosts);
    fields.Add("baseFortPower", baseFortPower);
    fields.Add("neighbours", neighbours);
    fields.Add("defaultOwner", defaultOwner);
    fields.Add("defaultRaceId", defaultRaceId);
    fields.Add("isPassable", isPassable);
    fields.Add("containsCapital", containsCapital);
    fields.Add("fortSaves", fortSaves);
    fields.Add("markerOffset", markerOffset);
    fields.Add("gorlassMarkerOffset", gorlassMarkerOffset);
    fields.Add("capitalMarkerOffset", capitalMarkerOffset);
}

}  // namespace Vorlen::inline Data
