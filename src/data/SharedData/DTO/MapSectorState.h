#pragma once

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Data {

/// A sector of the campaign map while it is shown.
class MapSectorState {
public:
    /// Both give the old value and the new.
    Event<int32_t, int32_t> OnLevelChange;
    Event<CampaignPlayerType, CampaignPlayerType> OnOwnerChange;

    const uint32_t id = 0;
    bool upgradedInThisTurn = false;
    bool containsCapital = false;
    int32_t raceId = 0;
    bool upgradeAvailable = false;
    bool upgradeAvailableAndResourcesEnough = false;
    bool conquestAvailable = false;
    bool counterAvailable = false;
    bool isUnderAttack = false;
    bool defenseAvailable = false;

    MapSectorState(uint32_t sectorId, int32_t level, CampaignPlayerType owner, int32_t race, bool containsCapital);

    int32_t level() const { return currentLevel; }
    CampaignPlayerType owner() const { return currentOwner; }

    void UpgradeLevel();
    /// Raises its event also when the owner stays the same.
    void ChangeOwner(CampaignPlayerType newOwner);
    std::string ToString() const;

private:
    int32_t currentLevel = 0;
    CampaignPlayerType currentOwner{};
};

}  // namespace Vorlen::inline Data
