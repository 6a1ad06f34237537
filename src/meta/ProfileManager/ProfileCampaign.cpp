/*
 * Keeps the last campaign state from the server and derives from it what the user may do on the
 * map. Each update replaces the state whole and looks the campaign's config up again, and the
 * queries then scan its provinces and players. GetProvinceInfoFull combines those scans into the
 * flags for conquest, counter and defence. The local cache remembers which campaign was last seen,
 * and the latest finished battle fought for a province is kept as well.
 */
#include "meta/ProfileManager/ProfileCampaign.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

namespace {

bool Targets(const CampaignPlayerState& player, uint32_t provinceId) {
    return player.pawn && player.pawn->targetProvince == provinceId;
}

}  // namespace

void ProfileCampaign::SeenCampaignInfo::Describe(Fields& fields) {
    fields.Add("lastSeenCampaign", lastSeenCampaign);
    fields.Add("seenCampaignIndex", seenCampaignIndex);
}

void ProfileCampaign::Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileBattle& battle,
                           ILocalCacheManager& localCache) {
    serverAPI = &server;
    bundlesManager = &bundles;
    localCacheManager = &localCache;
    gameSettingsCampaign = bundles.GetByType<GameSettings>()->campaign;

    server.OnCampaignStateUpdated.Add(this, &ProfileCampaign::OnCampaignStateUpdated);
    battle.OnBattleFinished.Add(this, [this](const BattleTotalData& finished) {
        if (finished.startData.campaignProvinceId) lastCampaignBattle = finished;
    });
}

void ProfileCampaign::OnCampaignStateUpdated(const CampaignStateData& newState) {
    // This refers into state, so the comparison must come before state is replaced. Going from 30
    // to 50 sets the flag, and a further update at 50 clears it.
    const Data::BattleLootBoxState& held = state.battleLootBoxState;
    lootboxValueIncreased = held.HasValue() && held.currentValue < newState.battleLootBoxState.currentValue;
    state = newState;
    config = bundlesManager->GetByLink<CampaignConfig>(state.campaignLink);
}

IPromise<CampaignCompletionResult> ProfileCampaign::FinishCampaign() {
    return serverAPI->FinishCampaign().Done(
        this, [this](const CampaignCompletionResult& result) { OnCampaignFinished.Raise(result); });
}

IPromise<std::vector<Drop>> ProfileCampaign::OpenBattleLootBox() {
    return serverAPI->OpenCampaignBattleLootbox().Done(
        this, [this] { OnCampaignLootBoxOpened.Raise(state.battleLootBoxState.lootBoxLink); });
}

CampaignIndices ProfileCampaign::GetLastSeenCampaign() {
    // The first campaign that a player meets counts as seen.
    if (!localCacheManager->FileExists<SeenCampaignInfo>()) {
        localCacheManager->Save(SeenCampaignInfo{state.campaignLink}, true);
    }
    const auto seen = localCacheManager->Load<SeenCampaignInfo>();
    // With index 3 stored, the same campaign gives 3 and 3, and a different one gives 3 and 4.
    return {seen.seenCampaignIndex, seen.seenCampaignIndex + (seen.lastSeenCampaign == state.campaignLink ? 0 : 1)};
}

void ProfileCampaign::CurrentCampaignHasBeenSeen() {
    // The index is worked out from the old record before the save overwrites it, so calling this
    // again for the same campaign changes nothing.
    localCacheManager->Save(SeenCampaignInfo{state.campaignLink, GetLastSeenCampaign().currentCampaignIndex}, true);
}

ProvinceState ProfileCampaign::GetProvinceState(uint32_t provinceId) const {
    if (const auto* province = FindBy(state.provinces, provinceId, &ProvinceState::id)) return *province;
    Log::Error("Can't find province with id {0}", provinceId);
    return {.id = provinceId};
}

CampaignPlayerState ProfileCampaign::GetPlayerState(uint64_t playerId) const {
    if (const auto* player = FindBy(state.players, playerId, &CampaignPlayerState::id)) return *player;
    Log::Error("Can't find campaign player with id {0}", playerId);
    return {.id = playerId};
}

CampaignPlayerState ProfileCampaign::GetPlayerState(CampaignPlayerType playerType) const {
    if (const auto* player = FindBy(state.players, playerType, &CampaignPlayerState::playerType)) return *player;
    Log::Error("Can't find campaign player with type {0}", playerType);
    return {.playerType = playerType};
}

std::optional<CampaignPlayerState> ProfileCampaign::WhoTargetsProvince(uint32_t provinceId) const {
    for (const CampaignPlayerState& player : state.players) {
        if (Targets(player, provinceId)) return player;
    }
    return std::nullopt;
}

bool ProfileCampaign::IsTargetedByOtherThan(uint32_t provinceId, uint64_t playerId) const {
    return std::ranges::any_of(state.players, [&](const CampaignPlayerState& player) {
        return player.id != playerId && Targets(player, provinceId);
    });
}

// Call it only with a config loaded, as GetProvinceInfoFull does after its own check.
bool ProfileCampaign::IsSectorAdjacentToPlayerSectors(uint32_t provinceId, uint64_t playerId) const {
    return std::ranges::any_of(state.provinces, [&](const ProvinceState& province) {
        const MapSector* sector = province.ownerId == playerId ? config->GetProvinceConfig(province.id) : nullptr;
        return sector && Contains(sector->neighbours, provinceId);
    });
}

ProvinceInfoFull ProfileCampaign::GetProvinceInfoFull(uint32_t provinceId) const {
    ProvinceInfoFull info{.campaignConfig = config, .provinceState = GetProvinceState(provinceId)};
    // Without a config, or without the province's entries in it, the caller gets what was found so
    // far with the flags at their defaults.
    if (!config) return info;

    const uint64_t userId = GetPlayerState(CampaignPlayerType::User).id;
    const CampaignPlayerState owner = GetPlayerState(info.provinceState.ownerId);
    info.provinceConfig = config->GetProvinceConfig(provinceId);
    info.provinceOwnerConfig = config->GetPlayerConfig(owner.playerType);
    if (!info.provinceConfig || !info.provinceOwnerConfig) return info;

    const bool isOwn = owner.id == userId;
    const bool isCapital = owner.capitalProvinceId == provinceId;
    const bool isTargeted = IsTargetedByOtherThan(provinceId, userId);
    const bool isAdjacent = IsSectorAdjacentToPlayerSectors(provinceId, userId);
    // A user without any province has no neighbours to attack from, so neutral land counts as
    // reachable.
    const bool isFoothold =
        owner.playerType == CampaignPlayerType::Neutral && !FindBy(state.provinces, userId, &ProvinceState::ownerId);

    // Conquest and counter exclude each other. Next to the user's land, a foreign province that
    // another player targets is open to conquest if it is a capital and to a counter if not. A
    // neutral, untargeted province gives a user without land conquest only.
    info.conquestAvailable = !isOwn && (isCapital || !isTargeted) && (isAdjacent || isFoothold);
    info.counterAvailable = !isOwn && !isCapital && isTargeted && isAdjacent;
    // Measured against the owner, so the user's own attack counts too; defenseAvailable looks only
    // at players other than the user.
    info.isUnderAttack = IsTargetedByOtherThan(provinceId, owner.id);
    info.defenseAvailable = isOwn && isTargeted;
    return info;
}

bool ProfileCampaign::TutorialChainPreviouslyFinished(const LinkToCampaign& campaignLink, int32_t provinceId) const {
    // A campaign other than the current one is taken as finished; in the current one, the user
    // must own the province.
    if (campaignLink != state.campaignLink) return true;
    // Widening to int64_t keeps a negative id negative, so -1 can't match province 4294967295.
    const ProvinceState* province = FindBy(state.provinces, int64_t{provinceId}, &ProvinceState::id);
    return province && province->ownerId == GetPlayerState(CampaignPlayerType::User).id;
}

uint32_t ProfileCampaign::GetBuildingsLevel() const {
    const auto denominator = static_cast<float>(gameSettingsCampaign->buildingLevelDenominator);
    // Divides as floats so that a part level rounds up: with a denominator of 10 and a maximum of
    // 5, 25 gives 3, 0 is raised to 1 and 80 is cut to 5.
    const int32_t level = CeilToInt(static_cast<float>(state.adaptationLevel) / denominator);
    return static_cast<uint32_t>(Clamp(level, 1, gameSettingsCampaign->buildingLevelAdaptationMax));
}

}  // namespace Vorlen::Meta
