#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct GameSettingsCampaign {
    struct CampaignLootBox {
        LinkToLootBox linkToLootBox;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    struct CounterFortConfig {
        LinkToBattlefield linkToBattlefield;
        std::vector<std::string> fortSaves;

        void Describe(Fields& fields);
    };

    int32_t campaignsSerieLength = 10;
    std::vector<CampaignLootBox> campaignLootBoxes;
    std::vector<int32_t> winsToGetVictoryLootbox;
    int32_t levelAdaptationUpChancePercent = 100;
    int32_t levelAdaptationDownChancePercent = 100;
    int32_t levelAdaptationMax = 10;
    int32_t buildingLevelAdaptationMax = 15;
    int32_t unitLevelDispersion = 2;
    int32_t adaptationLoseAmount = 2;
    int32_t rankDenominator = 6;
    uint32_t buildingLevelDenominator = 3;
    std::vector<CounterFortConfig> counterFortConfigs;
    std::vector<std::string> counterFortsFallback;

    /// A random one of the battlefield's forts, or of the fallback ones; with none, it logs and gives the empty name.
    std::string GetCounterFortForBattlefield(const LinkToBattlefield& battlefield) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
