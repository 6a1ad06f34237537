#pragma once

#include "data/SharedData/Campaign/CampaignStateData.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/Config/CampaignPlayerConfig.h"
#include "data/SharedData/Config/MapSector.h"

namespace Vorlen::inline Data {

/// A province with its configuration and what the player can do there. A record that the content lacks is null.
struct ProvinceInfoFull {
    std::shared_ptr<const CampaignConfig> campaignConfig;
    const MapSector* provinceConfig = nullptr;  ///< Inside `campaignConfig`.
    ProvinceState provinceState;
    const CampaignPlayerConfig* provinceOwnerConfig = nullptr;  ///< Inside `campaignConfig`.
    bool conquestAvailable = false;
    bool counterAvailable = false;
    bool isUnderAttack = false;
    bool defenseAvailable = false;

    /// The random seed of a battle at this province.
    int32_t GenerateSeed() const;
};

}  // namespace Vorlen::inline Data
