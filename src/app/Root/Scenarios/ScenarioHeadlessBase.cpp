/*
 * Plays recorded battles to their end without a player profile. Run downloads the content, takes
 * the record from the local cache and passes it to Replay, which opens the battlefield's scene
 * under a pause and lets StartReplay feed the record to the battle tracker. The outcome travels
 * back through one promise, as the battle's total or as a failure. ScenarioValidator stops after
 * the download and leaves Replay to be called from elsewhere.
 */
#include "app/Root/Scenarios/ScenarioHeadlessBase.h"

#include "app/Root/Scenarios/Headless.h"
#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "engine/scene/World.h"
#include "ui/Background/BackgroundManager.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ScenarioHeadlessBase);
VORLEN_COMPONENT(ScenarioValidator);

void ScenarioHeadlessBase::Run() {
    if (!Services::HeadlessBuild()) UI::BackgroundManager::Set(UI::BackgroundType::LoadingScreen);
    Headless::DownloadContent().Done(this, &ScenarioHeadlessBase::ReplayStoredRecord);
}

void ScenarioHeadlessBase::ReplayStoredRecord() {
    const auto record = Services::LocalCacheManager().TryLoad<BattleRecord>();
    if (!record) {
        Log::Error("Can't find saved battle record");
        // Only a run without a screen ends here, with a failing exit code for whoever started it.
        // With a screen the program stays open after the logged error.
        if (Services::HeadlessBuild()) World::Current().Quit(EXIT_FAILURE);
        return;
    }
    Replay(*record).Fail(this, &Headless::GiveUp).Done(this, [](const BattleTotalData& total) {
        Headless::PrintResult(total);
        if (Services::HeadlessBuild()) World::Current().Quit();
    });
}

IPromise<BattleTotalData> ScenarioHeadlessBase::Replay(const BattleRecord& record) {
    const auto result = Deferred<BattleTotalData>::GetFromPool();
    // Checked before any scene is opened, so a bad record fails without a load.
    if (!Battle::CanReplay(record)) return result.Reject("the record can't be replayed");
    const auto battlefield = FindBattlefield(record.battlefieldLink);

    TimeManager::SetPause(true);
    // A scene that doesn't open, a tracker that throws and a battle without a winner all end in
    // the same Fail, so the caller learns the reason whichever step broke.
    OpenScene(battlefield->sceneLink, GameMode::Battle)
        .Then(this, [this, record, battlefield] { return StartReplay(record, *battlefield); })
        .Done(this, [result] { result.Resolve(Services::BattleTracker().GetBattleTotalData()); })
        .Fail(this, [result](const Failure& failure) { result.Reject(failure); });
    return result;
}

IPromise<> ScenarioHeadlessBase::StartReplay(const BattleRecord& record, const Battlefield& battlefield) {
    if (!Services::HeadlessBuild()) Services::CameraController().Show();
    TimeManager::SetPause(false);
    Services::CommonUI().HideLoadingScreen();
    InitNavigation(battlefield);
    // An exception becomes a rejected promise here, which carries it to Replay's caller like any
    // other failure.
    try {
        Services::BattleTracker().InitAndRun(record, Factions::Left);
    } catch (...) {
        return Deferred<>::Rejected(Failure(std::current_exception()));
    }
    const IPromise<> run = RunBattle(true);

    // When neither side can win by holding out, the clock stops and the battle stays undecided.
    const auto hasStopped = [] {
        return Services::BattleTracker().BattleTimer().State().Value() == BattleState::Finished;
    };
    // Waiting for run alone might never end when the battle stays undecided. The timer's state is
    // therefore awaited first, and BattleFinished then tells a decided battle from a stopped one.
    return Timers::Instance().WaitForTrue(this, hasStopped).Then(this, [run] {
        const bool decided = Services::BattleTracker().BattleFinished().Value();
        return decided ? run : Deferred<>::Rejected("the replay ends without a result");
    });
}

IPromise<BattleResult> ScenarioHeadlessBase::FinishBattle(const BattleTotalData&) {
    return Deferred<BattleResult>::Resolved({});
}

// Leaves out the base class's Run, which would go on to replay the stored record.
void ScenarioValidator::Run() {
    Headless::DownloadContent();
}

}  // namespace Vorlen::App
