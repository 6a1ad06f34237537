/*
 * Runs a battle through the server or locally and announces its start and end as events.
 * RegisterBattle stores the server's arguments, which FinishBattle uses up to report the result;
 * the local pair raises the same events without the server. The finished battle stays until
 * ClearBattleData, and while it stays, experience updates count as earned in it. Init must come
 * first, since the server calls go through the pointer it sets.
 */
#include "meta/ProfileManager/ProfileBattle.h"

#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Promises/Deferred.h"

namespace Vorlen::Meta {

void ProfileBattle::Init(IServerProfileAPI& server) {
    serverAPI = &server;
    server.OnUserLogin.Add(this, [this] { currentPvpOpponentsList.reset(); });
    server.OnPlayerExperienceUpdate.Add(this, &ProfileBattle::UpdateExperience);
}

IPromise<BattleArguments> ProfileBattle::RegisterBattle(const BattleStartData& startData) {
    OnBattleStartAttempt.Raise(startData);
    const auto result = Deferred<BattleArguments>::GetFromPool();
    const auto start = [this, result, registered = startData](const BattleArguments& arguments) mutable {
        result.Resolve(arguments);
        currentBattleArgs = arguments;
        registered.battleId = arguments.battleId;
        registered.randomSeed = arguments.randomSeed;
        OnBattleStarted.Raise(registered);
    };
    serverAPI->StartBattle(startData).Done(this, start).Fail(this, [result](const Failure& failure) {
        result.Reject(failure);
    });
    return result;
}

IPromise<BattleResult> ProfileBattle::FinishBattle(const Data::BattleTotalData& battleTotalData) {
    finishedBattle = battleTotalData;
    currentPvpOpponentsList.reset();
    if (!currentBattleArgs) throw std::logic_error("There is no registered battle to finish");

    // The exchange empties currentBattleArgs, so one registration can be finished only once; a
    // second call throws above.
    const uint64_t battleId = std::exchange(currentBattleArgs, {})->battleId;
    // Listeners get the server's rating change in their copy; finishedBattle keeps the data as
    // passed in.
    const auto finish = [this, reported = battleTotalData](const BattleResult& result) mutable {
        reported.endData.ratingDelta = result.ratingDelta;
        OnBattleFinished.Raise(reported);
    };
    return serverAPI->FinishBattle(battleId, battleTotalData).Done(this, finish);
}

void ProfileBattle::RegisterBattleLocally(const BattleStartData& startData) {
    OnBattleStartAttempt.Raise(startData);
    OnBattleStarted.Raise(startData);
}

void ProfileBattle::FinishBattleLocally(const Data::BattleTotalData& battleTotalData) {
    finishedBattle = battleTotalData;
    OnBattleFinished.Raise(battleTotalData);
}

void ProfileBattle::ClearBattleData() {
    finishedBattle.reset();
    userExperienceBeforeBattle = userExperience;
}

void ProfileBattle::UpdateExperience(uint32_t experience) {
    userExperience = experience;
    if (finishedBattle) {
        // With a baseline of 100, updates to 130 and then 150 give 30 and then 50, since the
        // baseline stays put. A total below the baseline gives 0 rather than wrapping round.
        cachedBattleExp = experience - std::min(experience, userExperienceBeforeBattle);
    } else {
        userExperienceBeforeBattle = experience;
    }
}

IPromise<PvpOpponentsList> ProfileBattle::GetEnemies(bool paidRefresh) {
    // With nextRefreshTime 1000, a free request at 999 gets the cached list and one at 1000 goes
    // to the server.
    if (!paidRefresh && currentPvpOpponentsList &&
        serverAPI->ServerTime().Value() < currentPvpOpponentsList->nextRefreshTime) {
        return Deferred<PvpOpponentsList>::Resolved(*currentPvpOpponentsList);
    }
    return serverAPI->GetEnemies(paidRefresh)
        .Done(this, [this](const PvpOpponentsList& opponents) { currentPvpOpponentsList = opponents; })
        .Fail(this,
              [](const Failure& failure) { Log::Error("Can't get enemies from server! {0}", failure.Message()); });
}

}  // namespace Vorlen::Meta
