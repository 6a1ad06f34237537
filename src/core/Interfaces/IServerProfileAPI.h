#pragma once

#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/Campaign/CampaignStateData.h"
#include "data/SharedData/DTO/BattleArguments.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "data/SharedData/PlayerInfo.h"
#include "data/SharedData/PlayerProgress.h"
#include "data/SharedData/UserLadderState.h"

namespace Vorlen::inline Data {
struct BattleStartData;
struct BattleTotalData;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {

/// The requests that change the player's profile, and the changes that the server sends. Drops in an answer are for
/// showing: new amounts arrive only through the events. A request given an empty id throws at once.
class IServerProfileAPI : public IServerAPIClient {
public:
    /// A login raises these two, then an event for each record of the profile, then `OnUserLogin`.
    Event<PlayerInfo> OnProfileWillBeUpdated;
    Event<> OnProfileEntitiesCleared;
    Event<PlayerInfo> OnUserLogin;

    Event<std::string> OnPlayerNameUpdate;
    Event<std::string> OnPlayerAvatarIdUpdate;
    Event<uint32_t> OnPlayerLevelUpdate;
    Event<uint32_t> OnPlayerExperienceUpdate;
    Event<DailyRewardsInfo> OnPlayerDailyRewardsInfoUpdate;
    Event<PvPInfoSummary> OnPvPSummaryUpdate;
    Event<AttackLog> OnBattleLogUpdate;
    Event<MailMessage> OnMailMessageUpdate;
    Event<UnitState> OnUnitUpdate;
    Event<AbilityCardState> OnAbilityCardUpdate;
    Event<LinkToResource, uint32_t> OnResourceUpdate;
    Event<FortBuildingData> OnFortBuildingUpdate;
    Event<LootBoxSlotState> OnLootBoxSlotUpdate;
    /// Raised by every change of the profile, with an empty list when no quest is part of it.
    Event<std::vector<QuestData>> OnQuestsUpdated;
    Event<CampaignStateData> OnCampaignStateUpdated;
    Event<DuplicatesProductionData> OnDuplicatesProductionDataUpdate;

    virtual IPromise<> SetPlayerName(const std::string& newName) = 0;
    virtual IPromise<> SetPlayerAvatarId(const std::string& newAvatarId) = 0;
    virtual IPromise<std::vector<Drop>> UpUserLevel() = 0;
    virtual IPromise<UnitState> UnitLevelUp(const LinkToUnit& linkToUnit) = 0;
    virtual IPromise<FortBuildingData> BuyBuilding(const LinkToUnit& linkToBuilding) = 0;
    virtual IPromise<> UpBuildingLevel(const std::string& buildingEntityId) = 0;
    virtual IPromise<> StashBuilding(const std::string& buildingEntityId) = 0;
    virtual IPromise<> PlaceBuilding(const FortBuildingData& building) = 0;
    virtual IPromise<> ExtendDuplicatesStorage() = 0;
    virtual IPromise<std::vector<Drop>> ClaimDuplicates() = 0;
    virtual IPromise<> FetchDuplicates() = 0;
    /// Resolves with the time at which the box can be opened.
    virtual IPromise<uint64_t> ActivateLootbox(uint32_t slotIndex) = 0;
    virtual IPromise<std::vector<Drop>> OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) = 0;
    virtual IPromise<BattleArguments> StartBattle(const BattleStartData& battleStartData) = 0;
    virtual IPromise<BattleResult> FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) = 0;
    virtual IPromise<std::vector<Drop>> CloseQuest(const LinkToQuest& linkToQuest) = 0;
    virtual IPromise<std::vector<QuestData>> GetQuests() = 0;
    virtual IPromise<> ProgressQuest(int32_t taskIndex, const LinkToQuest& quest, uint32_t count) = 0;
    virtual IPromise<UserLadderState> GetLadderInfo() = 0;
    virtual IPromise<std::vector<Drop>> GetPvpPSeasonReward() = 0;
    virtual IPromise<std::vector<Drop>> OpenCampaignBattleLootbox() = 0;
    virtual IPromise<CampaignCompletionResult> FinishCampaign() = 0;
    virtual IPromise<std::vector<Drop>> ClaimDailyRewards() = 0;
    virtual IPromise<std::vector<Drop>> BuyShopLotInternal(const LinkToShopLot& linkToShopLot) = 0;
    virtual IPromise<UnitState> UnlockNextUnitTier(const LinkToUnitFamily& family) = 0;
};

}  // namespace Vorlen::inline Core
