/*
 * Changes a sector's level and owner and tells the listeners of its events. The new value is
 * stored before an event is raised, so a handler that asks the sector sees the new state.
 */
#include "data/SharedData/DTO/MapSectorState.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Data {

// Sets the starting values directly, without raising an event.
MapSectorState::MapSectorState(uint32_t sectorId, int32_t level, CampaignPlayerType owner, int32_t race,
                               bool containsCapital)
    : id(sectorId), containsCapital(containsCapital), raceId(race), currentLevel(level), currentOwner(owner) {}

void MapSectorState::UpgradeLevel() {
    // The postfix increment yields the value from before: at level 3 the sector moves to 4 and the
    // event carries 3 and 4. No upper limit is checked here.
    const int32_t oldLevel = currentLevel++;
    OnLevelChange.Raise(oldLevel, oldLevel + 1);
}

void MapSectorState::ChangeOwner(CampaignPlayerType newOwner) {
    const CampaignPlayerType oldOwner = currentOwner;
    currentOwner = newOwner;
    OnOwnerChange.Raise(oldOwner, newOwner);
}

std::string MapSectorState::ToString() const {
    return Format(
        "Sector {0}, owner: {1} upgradeAvailable: {2} conquestAvailable: {3} counterAvailable: {4} defenseAvailable: "
        "{5} upgradeAvailableAndResourcesEnough: {6}",
        id, currentOwner, upgradeAvailable, conquestAvailable, counterAvailable, defenseAvailable,
        upgradeAvailableAndResourcesEnough);
}

}  // namespace Vorlen::inline Data
