/*
 * Stands in for the game server: a request made through the interface becomes a line of text and a
 * promise in one queue, and nothing settles it until the test does. `Ask` adds to the back, while
 * `Answer` and `Refuse` take from the front, so requests are settled in the order in which they
 * were made. Pushes bypass the queue, as the test raises the inherited events itself or through
 * `LogIn`.
 */
#pragma once

#include <any>
#include <deque>

#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Config/ServerAddress.h"

namespace Vorlen::Testing {

using Drops = std::vector<Drop>;

/// Notes the requests and lets the test settle them, oldest first. Pushes are its events, raised by hand.
class FakeProfileServer : public IServerProfileAPI {
public:
    /// The unanswered requests, each as its name and its arguments: "OpenLootBox 2 30".
    std::vector<std::string> Pending() const;

    /// The results must be of exactly the types that the request yields.
    template <class... T>
    void Answer(T... results) {
        // The cast needs the stored type exactly: `ActivateLootbox` yields `uint64_t`, so
        // `Answer(5)` looks for `Deferred<int>` and throws `std::bad_any_cast`, while
        // `Answer<uint64_t>(5)` fits. The request has left the queue by then. With no arguments it
        // settles an `IPromise<>`.
        std::any_cast<Deferred<T...>>(TakeOldest().deferred).Resolve(std::move(results)...);
    }
    void Refuse() { TakeOldest().reject(); }

    /// Raises the events of a login, with those of `pushProfile` in their place.
    void LogIn(
        const PlayerInfo& player, const std::function<void()>& pushProfile = [] {});

    // Public so that a test can move the server's clock; `ServerTime` hands out this same object.
    StatefulEventInt<uint64_t> time;
    /// Where it was told to connect.
    std::optional<ServerAddress> address;
    int reconnections = 0;

    // No member here changes `waiting`, so pending requests don't show in it.
    IStatefulEvent<bool>& WaitingForResponseState() override { return waiting; }
    IStatefulEvent<uint64_t>& ServerTime() override { return time; }
    void Init(ISocialManager&, uint64_t) override {}
    void Run(const ServerAddress& settings) override { address = settings; }
    void RunAgain() override { ++reconnections; }
    // Pending requests stay in the queue and can still be answered.
    void CancelDeferredRequests() override {}
    bool IsUpdateScheduled(uint64_t&) const override { return false; }
    bool HasActiveSystemMessage(SystemMessage&) const override { return false; }

    IPromise<PvpOpponentsList> GetEnemies(bool paid) override { return Ask<PvpOpponentsList>(__func__, paid); }
    IPromise<std::string> GetPersonalData() override { return Ask<std::string>(__func__); }
    IPromise<PublicProfile> GetPublicProfile(uint64_t id) override { return Ask<PublicProfile>(__func__, id); }
    // The account type is left out of the noted text, which holds just the id.
    IPromise<LinkAccountResult> LinkAccount(AccountType, const std::string& id) override {
        return Ask<LinkAccountResult>(__func__, id);
    }
    IPromise<Drops> OpenMail(uint64_t id) override { return Ask<Drops>(__func__, id); }
    IPromise<> SetPlayerName(const std::string& name) override { return Ask(__func__, name); }
    IPromise<> SetPlayerAvatarId(const std::string& id) override { return Ask(__func__, id); }
    IPromise<Drops> UpUserLevel() override { return Ask<Drops>(__func__); }
    IPromise<UnitState> UnitLevelUp(const LinkToUnit& unit) override { return Ask<UnitState>(__func__, unit); }
    IPromise<UnitState> UnlockNextUnitTier(const LinkToUnitFamily& family) override {
        return Ask<UnitState>(__func__, family);
    }
    IPromise<FortBuildingData> BuyBuilding(const LinkToUnit& unit) override {
        return Ask<FortBuildingData>(__func__, unit);
    }
    IPromise<> UpBuildingLevel(const std::string& id) override { return Ask(__func__, id); }
    IPromise<> StashBuilding(const std::string& id) override { return Ask(__func__, id); }
    IPromise<> PlaceBuilding(const FortBuildingData& building) override { return Ask(__func__, building.instanceId); }
    IPromise<> ExtendDuplicatesStorage() override { return Ask(__func__); }
    IPromise<Drops> ClaimDuplicates() override { return Ask<Drops>(__func__); }
    IPromise<> FetchDuplicates() override { return Ask(__func__); }
    IPromise<uint64_t> ActivateLootbox(uint32_t slot) override { return Ask<uint64_t>(__func__, slot); }
    IPromise<Drops> OpenLootBox(uint32_t slot, uint32_t cost) override { return Ask<Drops>(__func__, slot, cost); }
    // The battle data isn't noted, so the text is the bare name `StartBattle`.
    IPromise<BattleArguments> StartBattle(const BattleStartData&) override { return Ask<BattleArguments>(__func__); }
    IPromise<BattleResult> FinishBattle(uint64_t id, const BattleTotalData&) override {
        return Ask<BattleResult>(__func__, id);
    }
    IPromise<Drops> CloseQuest(const LinkToQuest& quest) override { return Ask<Drops>(__func__, quest); }
    IPromise<std::vector<QuestData>> GetQuests() override { return Ask<std::vector<QuestData>>(__func__); }
    IPromise<> ProgressQuest(int32_t task, const LinkToQuest& quest, uint32_t count) override {
        return Ask(__func__, task, quest, count);
    }
    IPromise<UserLadderState> GetLadderInfo() override { return Ask<UserLadderState>(__func__); }
    IPromise<Drops> GetPvpPSeasonReward() override { return Ask<Drops>(__func__); }
    IPromise<Drops> OpenCampaignBattleLootbox() override { return Ask<Drops>(__func__); }
    IPromise<CampaignCompletionResult> FinishCampaign() override { return Ask<CampaignCompletionResult>(__func__); }
    IPromise<Drops> ClaimDailyRewards() override { return Ask<Drops>(__func__); }
    IPromise<Drops> BuyShopLotInternal(const LinkToShopLot& lot) override { return Ask<Drops>(__func__, lot); }

private:
    // The promise types differ from request to request, so `std::any` hides them and `reject`
    // keeps a call that needs no type, which is how `Refuse` works on whatever comes first.
    struct Request {
        std::string text;
        std::any deferred;
        std::function<void()> reject;
    };

    // Callers pass `__func__`, so the noted name is that of the override: `OpenMail(7)` gives
    // "OpenMail 7", and a call without arguments leaves the name alone.
    template <class... T>
    IPromise<T...> Ask(std::string text, const auto&... arguments) {
        ((text += " " + ToText(arguments)), ...);
        const auto deferred = Deferred<T...>::GetFromPool();
        // The queue, the `reject` callback and the caller get copies of one deferred, so settling
        // it from the queue has to reach the promise returned here.
        requests.push_back({text, deferred, [deferred] { deferred.Reject("Refused"); }});
        return deferred;
    }

    Request TakeOldest();

    std::deque<Request> requests;
    StatefulEventInt<bool> waiting;
};

}  // namespace Vorlen::Testing
