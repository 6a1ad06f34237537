#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Campaign/CampaignStateData.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// Campaigns are counted as the player acknowledges them. The two differ while the current one is unseen.
struct CampaignIndices {
    int32_t seenCampaignIndex = 0;
    int32_t currentCampaignIndex = 0;
};

/// The player's current campaign, as the server last reported it.
class IProfileCampaign {
public:
    Event<LinkToLootBox> OnCampaignLootBoxOpened;
    Event<CampaignCompletionResult> OnCampaignFinished;

    virtual ~IProfileCampaign() = default;

    virtual const LinkToCampaign& LinkToCurrentCampaign() const = 0;
    /// Null when the content lacks it.
    virtual std::shared_ptr<const CampaignConfig> CurrentCampaignConfig() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual IPromise<CampaignCompletionResult> FinishCampaign() = 0;

    virtual CampaignIndices GetLastSeenCampaign() = 0;
    virtual void CurrentCampaignHasBeenSeen() = 0;

    virtual const Data::BattleLootBoxState& BattleLootBoxState() const = 0;
    /// By the server's last report.
    virtual bool CampaignLootboxValueIncreased() const = 0;
    virtual IPromise<std::vector<Drop>> OpenBattleLootBox() = 0;

    virtual std::vector<ProvinceState> GetProvinces() const = 0;
    virtual std::vector<CampaignPlayerState> GetPlayers() const = 0;
    /// These three log a miss, and give a record that holds only what was asked for.
    virtual ProvinceState GetProvinceState(uint32_t provinceId) const = 0;
    virtual CampaignPlayerState GetPlayerState(uint64_t playerId) const = 0;
    virtual CampaignPlayerState GetPlayerState(CampaignPlayerType playerType) const = 0;
    virtual ProvinceInfoFull GetProvinceInfoFull(uint32_t provinceId) const = 0;
    virtual std::optional<CampaignPlayerState> WhoTargetsProvince(uint32_t provinceId) const = 0;

    /// Whether the player is past that campaign, or owns the province in it.
    virtual bool TutorialChainPreviouslyFinished(const LinkToCampaign& campaignLink, int32_t provinceId) const = 0;
    /// Of the enemy's forts.
    virtual uint32_t GetBuildingsLevel() const = 0;
    virtual const std::optional<BattleTotalData>& LastCampaignBattle() const = 0;
};

}  // namespace Vorlen::inline Core
