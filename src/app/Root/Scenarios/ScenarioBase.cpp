/*
 * Carries a battle from its scene to its result for the scenarios built on it. OpenScene changes
 * scene and game mode, the navigation and decision makers are then set up from the start data, and
 * RunBattle waits for the tracker to report the end. EndBattle takes the totals, saves the record
 * and hands them to FinishBattle, which a scenario can override to report elsewhere. The setup
 * needs battle mode, since it uses services that belong to it.
 */
#include "app/Root/Scenarios/ScenarioBase.h"

#include "app/Root/Root.h"
#include "core/Interfaces/IBattleDecisionMaker.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::App {

namespace {

// Throws at once, even for operations that return a promise, so a caller's Fail handler never sees
// it.
[[noreturn]] void ThrowNotSupported(const Component& scenario, std::string_view operation) {
    throw std::logic_error(Format("{0} does not implement {1}", scenario.ComponentName(), operation));
}

// Makes one side's decision maker by cloning a template and binding it to the battle tracker, the
// configuration and that side's data.
void CreateDecisionMaker(const LinkToBattleDecisionMakerConfig& link, BattleDecisionMakerState state, Factions faction,
                         const BattleParticipantData& side) {
    const auto config = Services::BundlesManager().GetByLink<BattleDecisionMakerConfig>(link);
    // Checked before the clone, so a bad link leaves no uninitialised object in the scene.
    if (!config) throw std::runtime_error(Format("There is no decision maker configuration '{0}'", link));
    SceneObject* const made = Resources::Load<Template>("BattleDecisionMaker")->Root().Clone();
    made->GetComponent<IBattleDecisionMaker>()->Init(Services::BattleTracker(), Services::BundlesManager(), config,
                                                     state, faction, side);
}

}  // namespace

IPromise<> ScenarioBase::GoBattle(BattleStartData) {
    ThrowNotSupported(*this, "GoBattle");
}

void ScenarioBase::ReplayBattle(BattleRecord) {
    ThrowNotSupported(*this, "ReplayBattle");
}

IPromise<> ScenarioBase::GoMeta() {
    ThrowNotSupported(*this, "GoMeta");
}

void ScenarioBase::ReturnToMeta() {
    ThrowNotSupported(*this, "ReturnToMeta");
}

void ScenarioBase::ReturnToMetaSkipResults() {
    ThrowNotSupported(*this, "ReturnToMetaSkipResults");
}

std::shared_ptr<const Battlefield> ScenarioBase::FindBattlefield(const LinkToBattlefield& link) {
    auto battlefield = Services::BundlesManager().GetByLink<Battlefield>(link);
    if (!battlefield) Log::Error("Can't start the battle: there is no battlefield '{0}'", link);
    return battlefield;
}

void ScenarioBase::ApplyArguments(BattleStartData& data, const BattleArguments& arguments) {
    data.battleId = arguments.battleId;
    data.randomSeed = arguments.randomSeed;
    // Without an enemy build, the opponent already in the start data stays; only the id and the
    // seed are replaced.
    if (!arguments.enemyBuild) return;
    data.enemyData.buildings = arguments.enemyBuild->buildings;
    data.enemyData.states = UnitStatesWrapper(arguments.enemyBuild->units);
}

IPromise<> ScenarioBase::OpenScene(const LinkToScene& scene, GameMode mode) {
    // The wait starts before the loading does, so the two overlap. With a minimum of 2 s, a load
    // of 1.5 s resolves after 2 s and a load of 5 s after 5 s.
    const auto shownLongEnough =
        Timers::Instance().WaitUnscaled(Services::ConfigManager().GameSettings()->ui->minLoadingVisibility);
    const auto opened = Deferred<>::GetFromPool();
    const auto enterMode = [mode] {
        Root::Instance().NotifyAboutNewGameMode(mode);
        // The battle's services are made a frame after the switch.
        return mode == GameMode::Battle ? Timers::Instance().WaitOneFrame() : Deferred<>::Resolved();
    };
    // The way always leads through Common on the empty scene, which drops the services of the old
    // mode. That is why a battle that follows a battle gets a new tracker and UI.
    Root::Instance().LoadScene({.scene = scene,
                                .onEmptySceneLoaded = [] { Root::Instance().NotifyAboutNewGameMode(GameMode::Common); },
                                .onSceneLoaded = enterMode,
                                .onSceneLaunched = [opened] { opened.Resolve(); },
                                .onFailed = [opened](const Failure& failure) { opened.Reject(failure); }});
    // Both have to resolve; a failed load rejects `opened` and with it the whole promise.
    return Deferred<>::All({opened, shownLongEnough});
}

void ScenarioBase::InitNavigation(const Battlefield& battlefield) {
    Services::BattleNavigation().Init(*Services::ConfigManager().GameSettings()->battle, battlefield.obstacles);
}

void ScenarioBase::CreateDecisionMakers(const BattleStartData& data) {
    CreatePlayerDecisionMaker(data, data.playerBattleDecisionMakerConfig);
    // An empty link means a battle without a computer opponent, while a link that leads nowhere is
    // an error and throws.
    if (!data.enemyAI.HasValue()) return;
    const auto setup = Services::BundlesManager().GetByLink<EnemyAISetup>(data.enemyAI);
    if (!setup) throw std::runtime_error(Format("There is no computer opponent '{0}'", data.enemyAI));
    // The enemy's side is always Right and enabled from the start; the player's is Left and
    // follows the status in the start data.
    CreateDecisionMaker(setup->battleDecisionMakerConfig, BattleDecisionMakerState::Enabled, Factions::Right,
                        data.enemyData);
}

void ScenarioBase::CreatePlayerDecisionMaker(const BattleStartData& data,
                                             const LinkToBattleDecisionMakerConfig& config) {
    // Any status other than Enabled starts the decision maker disabled.
    const auto state = data.playerBattleDecisionMakerStatus == BattleDecisionMakerConfig::Status::Enabled
                           ? BattleDecisionMakerState::Enabled
                           : BattleDecisionMakerState::Disabled;
    CreateDecisionMaker(config, state, Factions::Left, data.playerData);
    // The HUD's toggle can take its state only once the HUD is there. The current value is not
    // read here, so subscribe before the HUD becomes ready. BattleUI is requested without a screen
    // too, so the factory has to supply one in a headless build.
    Services::BattleUI().BattleHudReady().OnValueChanged.Add(
        this, [state] { Services::BattleUI().InitDecisionMakerToggleState(state); });
}

IPromise<> ScenarioBase::RunBattle(bool isReplay) {
    if (!Services::HeadlessBuild()) Services::BattleUI().Run(isReplay);

    IStatefulEvent<bool>& battleFinished = Services::BattleTracker().BattleFinished();
    // The battle may have ended before this call. The event would then not change again, and
    // waiting for it would never finish.
    if (battleFinished.Value()) return EndBattle(isReplay);

    const auto finished = Deferred<>::GetFromPool();
    battleFinished.OnValueChanged.Add(this, [finished](bool isFinished) {
        // The event can report more than once, but a promise may be resolved only once.
        if (isFinished && finished.IsPending()) finished.Resolve();
    });
    return finished.Then(this, [this, isReplay] { return EndBattle(isReplay); });
}

IPromise<> ScenarioBase::EndBattle(bool isReplay) {
    // Taken once, so that the saved record, the reported result and the results screen all show
    // the same totals.
    const BattleTotalData total = Services::BattleTracker().GetBattleTotalData();
    // For the replay program. A save without room is only logged, so a full disk costs no battle its result.
    if (!isReplay) Services::LocalCacheManager().Save(total.battleRecord, true);
    const IPromise<BattleResult> result = FinishBattle(total);
    // The UI gets the promise and not the result, so it can start before the answer is there.
    // Without a screen this resolves at once and doesn't wait for the answer.
    return Services::HeadlessBuild() ? Deferred<>::Resolved() : Services::BattleUI().PlayGameOver(total, result);
}

IPromise<BattleResult> ScenarioBase::FinishBattle(const BattleTotalData& total) {
    if (!Services::TestBattleMode()) {
        IProfileBattle& battles = Services::ProfileManager().Battle();
        // A fort test and a replay stay on this device. The replay flag comes from the tracker, so
        // this has to run before battle mode is left.
        const bool isLocal =
            total.startData.battleType == BattleType::TryBase || Services::BattleTracker().ReplayMode();
        if (!isLocal) return battles.FinishBattle(total);
        battles.FinishBattleLocally(total);
    }
    // Test battles skip the profile entirely. They and local battles give a default result, as
    // there is no server answer to pass on.
    return Deferred<BattleResult>::Resolved({});
}

void ScenarioBase::RunBattleAndReturnToMeta() {
    // ReturnToMeta is virtual, so the scenario's own version runs; a scenario that doesn't
    // override it throws here.
    RunBattle(false).Done(this, &ScenarioBase::ReturnToMeta);
}

void ScenarioBase::RunReplayAndReturnToMeta() {
    // The `true` keeps the replay from being saved over the cache as a new battle record.
    RunBattle(true).Done(this, &ScenarioBase::ReturnToMeta);
}

}  // namespace Vorlen::App
