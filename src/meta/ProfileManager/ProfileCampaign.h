/*
 * Declares a read model of one campaign: a server state, the config that belongs to it, and a few
 * facts that the state alone can't tell. state and config change together in
 * OnCampaignStateUpdated, so a query made before the first update sees a default state and a null
 * config. References returned by the accessors point into these members and show new values after
 * the next update; the lists of provinces and players are copies.
 */
#pragma once

#include "core/Interfaces/IProfileCampaign.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct GameSettingsCampaign;
}

namespace Vorlen::inline Core {
class IBundlesManager;
class ILocalCacheManager;
class IProfileBattle;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Mirrors the current campaign, and works out what the player can do in each province.
class ProfileCampaign final : public Component, public IProfileCampaign {
public:
    // The record kept in the local cache; it pairs a campaign with a running index, which grows
    // when a different campaign is marked as seen.
    struct SeenCampaignInfo {
        static constexpr std::string_view TypeName = "Vorlen.ProfileManager.ProfileCampaign+SeenCampaignInfo";

        LinkToCampaign lastSeenCampaign;
        int32_t seenCampaignIndex = 0;

        void Describe(Fields& fields);
    };

    void Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileBattle& battle,
              ILocalCacheManager& localCache);

    const LinkToCampaign& LinkToCurrentCampaign() const override { return state.campaignLink; }
    std::shared_ptr<const CampaignConfig> CurrentCampaignConfig() const override { return config; }
    bool IsCompleted() const override { return state.isCompleted; }
    IPromise<CampaignCompletionResult> FinishCampaign() override;

    CampaignIndices GetLastSeenCampaign() override;
    void CurrentCampaignHasBeenSeen() override;

    const Data::BattleLootBoxState& BattleLootBoxState() const override { return state.battleLootBoxState; }
    bool CampaignLootboxValueIncreased() const override { return lootboxValueIncreased; }
    IPromise<std::vector<Drop>> OpenBattleLootBox() override;

    std::vector<ProvinceState> GetProvinces() const override { return state.provinces; }
    std::vector<CampaignPlayerState> GetPlayers() const override { return state.players; }
    ProvinceState GetProvinceState(uint32_t provinceId) const override;
    CampaignPlayerState GetPlayerState(uint64_t playerId) const override;
    CampaignPlayerState GetPlayerState(CampaignPlayerType playerType) const override;
    ProvinceInfoFull GetProvinceInfoFull(uint32_t provinceId) const override;
    std::optional<CampaignPlayerState> WhoTargetsProvince(uint32_t provinceId) const override;

    bool TutorialChainPreviouslyFinished(const LinkToCampaign& campaignLink, int32_t provinceId) const override;
    uint32_t GetBuildingsLevel() const override;
    const std::optional<BattleTotalData>& LastCampaignBattle() const override { return lastCampaignBattle; }

private:
    void OnCampaignStateUpdated(const CampaignStateData& newState);
    // playerId is left out of the search, so passing the owner finds attackers and passing the
    // user finds rivals.
    bool IsTargetedByOtherThan(uint32_t provinceId, uint64_t playerId) const;
    bool IsSectorAdjacentToPlayerSectors(uint32_t provinceId, uint64_t playerId) const;

    IServerProfileAPI* serverAPI = nullptr;
    IBundlesManager* bundlesManager = nullptr;
    ILocalCacheManager* localCacheManager = nullptr;
    std::shared_ptr<const GameSettingsCampaign> gameSettingsCampaign;

    CampaignStateData state;
    // Shared, so a caller that holds the config keeps it alive after the next campaign replaces
    // it.
    std::shared_ptr<const CampaignConfig> config;
    // Compares only the last two states, so the next update can clear it.
    bool lootboxValueIncreased = false;
    // Set by finished battles that have a campaignProvinceId; campaign updates leave it alone.
    std::optional<BattleTotalData> lastCampaignBattle;
};

}  // namespace Vorlen::Meta
