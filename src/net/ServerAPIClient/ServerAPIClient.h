/*
 * Declares the component through which the game reaches the server. Requests return promises,
 * while news from the server arrives through the events of IServerProfileAPI. The component keeps
 * little state of its own: who is logged in, the latest scheduled update and the latest system
 * message. The connection and the clock belong to two other components, which it reaches through
 * handles. Init must come first, then Run, and RunAgain after that.
 */
#pragma once

#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/ServerAddress.h"
#include "engine/scene/Component.h"
#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Net {

// Forward declarations are enough because the class holds these two only through handles, and
// users of this header do not have to include their headers.
class ServerAPIWrapper;
class TimeSync;

/// The game's one way to the server. It turns calls into messages and messages into shared records, so that no other
/// code sees the protocol.
class ServerAPIClient final : public Component, public IServerProfileAPI {
public:
    void Describe(Fields& fields) override;

    /// Records and announces a message for the main menu.
    void HandleSystemMessageReceived(const SystemMessage& message);

    IPromise<> SetPlayerName(const std::string& newName) override;
    IPromise<> SetPlayerAvatarId(const std::string& newAvatarId) override;
    IPromise<std::vector<Drop>> UpUserLevel() override;
    IPromise<UnitState> UnitLevelUp(const LinkToUnit& linkToUnit) override;
    IPromise<FortBuildingData> BuyBuilding(const LinkToUnit& linkToBuilding) override;
    IPromise<> UpBuildingLevel(const std::string& buildingEntityId) override;
    IPromise<> StashBuilding(const std::string& buildingEntityId) override;
    IPromise<> PlaceBuilding(const FortBuildingData& building) override;
    IPromise<> ExtendDuplicatesStorage() override;
    IPromise<std::vector<Drop>> ClaimDuplicates() override;
    IPromise<> FetchDuplicates() override;
    IPromise<uint64_t> ActivateLootbox(uint32_t slotIndex) override;
    IPromise<std::vector<Drop>> OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) override;
    IPromise<BattleArguments> StartBattle(const BattleStartData& battleStartData) override;
    IPromise<BattleResult> FinishBattle(uint64_t battleId, const BattleTotalData& battleTotalData) override;
    IPromise<std::vector<Drop>> CloseQuest(const LinkToQuest& linkToQuest) override;
    IPromise<std::vector<QuestData>> GetQuests() override;
    IPromise<> ProgressQuest(int32_t taskIndex, const LinkToQuest& quest, uint32_t count) override;
    IPromise<UserLadderState> GetLadderInfo() override;
    IPromise<std::vector<Drop>> GetPvpPSeasonReward() override;
    IPromise<std::vector<Drop>> OpenCampaignBattleLootbox() override;
    IPromise<CampaignCompletionResult> FinishCampaign() override;
    IPromise<std::vector<Drop>> ClaimDailyRewards() override;
    IPromise<std::vector<Drop>> BuyShopLotInternal(const LinkToShopLot& linkToShopLot) override;
    IPromise<UnitState> UnlockNextUnitTier(const LinkToUnitFamily& family) override;

    IStatefulEvent<bool>& WaitingForResponseState() override;
    // Sets the handles that Run, RunAgain, CancelDeferredRequests, ServerTime and
    // WaitingForResponseState dereference without a check, so it must be called before them.
    void Init(ISocialManager& socialManager, uint64_t buildNumber) override;
    void Run(const ServerAddress& settings) override;
    void RunAgain() override;
    void CancelDeferredRequests() override;
    // Returns whether an update is known and writes its time, or 0 if there is none.
    bool IsUpdateScheduled(uint64_t& time) const override;
    bool HasActiveSystemMessage(SystemMessage& message) const override;
    IStatefulEvent<uint64_t>& ServerTime() override;

    IPromise<PvpOpponentsList> GetEnemies(bool paidRefresh) override;
    IPromise<std::string> GetPersonalData() override;
    IPromise<PublicProfile> GetPublicProfile(uint64_t userId) override;
    IPromise<LinkAccountResult> LinkAccount(AccountType accountType, const std::string& accountId) override;
    IPromise<std::vector<Drop>> OpenMail(uint64_t id) override;

private:
    // Handles the full profile of a new login, with the old entities cleared first;
    // UpdateProfileWithAnother alone clears none.
    void OnLogin(const Protobuf::Client::Profile& profile, const std::string& session);
    void UpdateProfileWithAnother(const Protobuf::Client::Profile& profile);

    // Filled through Describe and handed to the wrapper in Init, so it has to be loaded by then.
    ConnectionSettings connectionSettings;

    // Not owned, and null until Init. The manager must outlive its use here.
    ISocialManager* social = nullptr;
    uint64_t buildNumber = 0;
    // Replaced at each login and passed to listeners as part of PlayerInfo.
    std::string sessionId;
    Handle<ServerAPIWrapper> serverAPIWrapper;
    Handle<TimeSync> timeSync;
    // Empty until the server announces an update; a later announcement replaces the time.
    std::optional<uint64_t> scheduledUpdateTime;
    // Holds one message at most: a second one overwrites the first.
    std::optional<SystemMessage> activeMessage;
    /// Refilled for each change of the profile, so that a push costs no new list.
    std::vector<QuestData> questDataBuffer;
};

}  // namespace Vorlen::Net
