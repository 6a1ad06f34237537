/*
 * Carries the playable client between the fort, battles and replays. A new battle is registered,
 * checked against the content's limits and started once its scene is open, while a replay skips
 * the server and hands its record to the battle tracker. GoBattle, ReplayBattle and GoMeta share
 * isChangingScene, so one scene change has to end before the next is accepted. Battles and replays
 * load their scene with game time paused and lift the pause once navigation and decision makers or
 * the record are in place. On the way back the type of the battle just played picks the window,
 * unless the tutorial wants its own battle first.
 */
#include "app/Root/Scenarios/ScenarioClientBase.h"

#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/base/Random.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Background/BackgroundManager.h"

namespace Vorlen::App {

namespace {

constexpr int FortTestSeeds = 100;
constexpr float TutorialBattleRetrySeconds = 2;

// A TryBase battle is registered only locally, so no answer brings its arguments and they are made
// up here: a seed drawn from Range(0, 100) and defaults for the rest. Every other type waits for
// the arguments that RegisterBattle delivers, and a failure there reaches GoBattle's Fail branch.
IPromise<BattleArguments> Register(const BattleStartData& data) {
    IProfileBattle& battles = Services::ProfileManager().Battle();
    if (data.battleType != BattleType::TryBase) return battles.RegisterBattle(data);
    battles.RegisterBattleLocally(data);
    return Deferred<BattleArguments>::Resolved({.randomSeed = Random::Range(0, FortTestSeeds)});
}

void ShowCamera() {
    Services::CameraController().Show();
    Services::CameraController().CenterOn(Services::SceneController().GetCameraStartPoint());
}

/// Resolves at once unless two ladder players meet on a screen.
IPromise<> Announce(const BattleParticipantData& player, const BattleParticipantData& enemy) {
    if (Services::HeadlessBuild() || !player.hasPvpEnemy || !enemy.hasPvpEnemy) return Deferred<>::Resolved();
    return Services::BattleUI().ShowBattleAnnouncement(player.pvpEnemy, enemy.pvpEnemy);
}

/// The player watches from the defender's side a ladder attack that another player made on the player's fort.
Factions ViewerOf(const BattleRecord& record) {
    const uint64_t viewer = Services::ProfileManager().PlayerInfo().Value().id;
    const auto isViewer = [viewer](const BattleParticipantData& side) {
        return side.hasPvpEnemy && side.pvpEnemy.id == viewer;
    };
    // Only a match on the enemy's side alone turns the view to the right. When both sides carry
    // the viewer's id, or neither does, the view stays on the left.
    return isViewer(record.enemyData) && !isViewer(record.playerData) ? Factions::Right : Factions::Left;
}

// Each case returns by itself. A type without a case falls out of the switch to the plain main
// menu, so a new battle type needs an entry here only if it should lead back to a window of its
// own.
void ShowWindowAfter(const BattleStartData& battle) {
    IMetaUI& ui = Services::MetaUI();
    switch (battle.battleType) {
        case BattleType::LegacyPvE:
        case BattleType::Challenge:
            return ui.StackMainMenu().ShowBattleSelectWindow();
        case BattleType::PvP:
        case BattleType::TutorialPVP:
            return ui.StackMainMenu().ShowArena();
        case BattleType::TryBase:
            ui.StackMainMenu().ShowFortEditor();
            return;
        case BattleType::PvPReplay:
            return ui.StackMainMenu().ShowInboxWindow();
        case BattleType::CampaignRaid:
        case BattleType::CampaignDefense:
        case BattleType::CampaignConquest:
        case BattleType::CampaignCounter:
            return ui.StackMainMenu().ShowCampaignWindow();
        case BattleType::DailyBattle:
            return ui.StackDailyBattles().ShowSelectDailyBattleDifficulty(
                Services::ProfileManager().Quests().GetQuestData(battle.dailyBattleQuest));
    }
    ui.ShowMainMenu();
}

}  // namespace

void ScenarioClientBase::Run() {
    UI::BackgroundManager::Load();
    UI::BackgroundManager::Set(UI::BackgroundType::LoadingScreen);
    // Subscribes before a derived class connects, so that the very first connection error already
    // has a handler.
    serverEvents.Listen();
}

void ScenarioClientBase::OnFocus(bool focused) {
    // Attempts spent while the player was away no longer count: the next lost connection is again
    // retried silently instead of ending in a question.
    if (focused) serverEvents.ResetReconnection();
}

IPromise<> ScenarioClientBase::GoBattle(BattleStartData data) {
    const auto battlefield = FindBattlefield(data.battlefieldLink);
    // Both refusals come before Register, so a battle that can't be opened is never registered.
    if (!battlefield) return Deferred<>::Rejected("There is no battlefield '{0}'", data.battlefieldLink);
    if (IsChangingScene("A battle")) return Deferred<>::Rejected("Another scene is on its way");
    if (Services::TutorialController().UseTutorialGorlass()) {
        data = Meta::BattleStartDataHelper::AddTutorialGorlassToBattleStartData(std::move(data));
    }

    // Set here and not only in ChangeScene, because a second request can arrive while the
    // registration is still under way. Until ChangeScene takes the flag over, each way out below
    // has to clear it, or no scene could be opened again.
    isChangingScene = true;
    // Settled once the battle's scene is on its way, or refused: a caller acts on the one or the other.
    const auto started = Deferred<>::GetFromPool();
    Register(data)
        .Done(this,
              [this, data, battlefield, started](const BattleArguments& arguments) mutable {
                  ApplyArguments(data, arguments);
                  // Checked only now, since the registration's arguments have just gone into the
                  // data and the limits apply to the battle as it will be fought.
                  if (const auto past = Battle::FindPastLimits(data)) {
                      Log::Error("Can't start battle {0}: {1}", data.battleId, *past);
                      // Cleared before the rejection, so that a caller who reacts to it can ask
                      // for another scene at once.
                      isChangingScene = false;
                      started.Reject("Battle {0} is past the content's limits: {1}", data.battleId, *past);
                      return;
                  }
                  // Keeps game time still while the scene loads. StartBattle lifts the pause when
                  // the battle is set up.
                  TimeManager::SetPause(true);
                  ChangeScene(battlefield->sceneLink, GameMode::Battle).Done(this, [this, data, battlefield] {
                      StartBattle(data, *battlefield);
                  });
                  started.Resolve();
              })
        .Fail(this, [this, started](const Failure& failure) {
            isChangingScene = false;
            started.Reject(failure);
        });
    return started;
}

bool ScenarioClientBase::IsChangingScene(std::string_view asked) const {
    if (isChangingScene) Log::Warning("{0} is dropped: another scene is on its way", asked);
    return isChangingScene;
}

// For a battle the flag is already set by GoBattle; for a replay or the fort it is set here. It is
// cleared after a failed load as well as a successful one, so a failure doesn't block later
// requests.
IPromise<> ScenarioClientBase::ChangeScene(const LinkToScene& scene, GameMode mode) {
    isChangingScene = true;
    // Before the callbacks after it, inside which a battle without a screen is played to its end and left again.
    return OpenScene(scene, mode).Always(this, [this] { isChangingScene = false; });
}

void ScenarioClientBase::StartBattle(BattleStartData data, const Battlefield& battlefield) {
    InitNavigation(battlefield);
    // Without a screen nobody can play the player's side, so a decision maker takes it. The status
    // has to change before CreateDecisionMakers is handed the data.
    if (Services::HeadlessBuild()) data.playerBattleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Enabled;
    CreateDecisionMakers(data);
    Services::CommonUI().HideLoadingScreen();
    TimeManager::SetPause(false);
    Services::BattleTracker().InitAndRun(data);
    if (!Services::HeadlessBuild()) {
        Services::SceneController().Init(GameMode::Battle);
        ShowCamera();
    }
    // The battle loop starts only when the announcement has closed. Without a screen, or without
    // two ladder players, the promise is already resolved and nothing holds the loop back.
    Announce(data.playerData, data.enemyData).Done(this, &ScenarioClientBase::RunBattleAndReturnToMeta);
}

void ScenarioClientBase::ReplayBattle(BattleRecord record) {
    // CanReplay is asked first, so an unfit record is dropped without a warning about another
    // scene.
    if (!Battle::CanReplay(record) || IsChangingScene("A replay")) return;
    const auto battlefield = FindBattlefield(record.battlefieldLink);
    // The fight is already over, so it is registered locally, like a TryBase battle, from start
    // data rebuilt out of the record.
    Services::ProfileManager().Battle().RegisterBattleLocally(record.CreateBattleStartData());
    TimeManager::SetPause(true);
    ChangeScene(battlefield->sceneLink, GameMode::Battle).Done(this, [this, record, battlefield] {
        StartReplay(record, *battlefield);
    });
}

// Differs from StartBattle in that no decision makers are created: the tracker gets the record
// itself, along with the side to watch from.
void ScenarioClientBase::StartReplay(const BattleRecord& record, const Battlefield& battlefield) {
    InitNavigation(battlefield);
    Services::BattleTracker().InitAndRun(record, ViewerOf(record));
    Services::SceneController().Init(GameMode::Battle);
    ShowCamera();
    TimeManager::SetPause(false);
    Services::CommonUI().HideLoadingScreen();
    Announce(record.playerData, record.enemyData).Done(this, &ScenarioClientBase::RunReplayAndReturnToMeta);
}

IPromise<> ScenarioClientBase::GoMeta() {
    if (IsChangingScene("The fort")) return Deferred<>::Rejected("Another scene is on its way");
    const LinkToScene& fortScene = Services::ConfigManager().GameSettings()->fort->fortManagerSceneLink;
    return ChangeScene(fortScene, GameMode::Meta).Done(this, [this] {
        Services::CommonUI().HideLoadingScreen();
        Services::SceneController().Init(GameMode::Meta);
        Services::FortManager().Init();
        ShowCamera();
        IProfileManager& profile = Services::ProfileManager();
        // The callers' promise doesn't wait for this request, so a window may open over the fort's
        // scene before LoadFort has run.
        profile.Buildings().GetPlayerFortData(profile.GetActiveRace()).Done(this, [](const PlayerFortData& fort) {
            Services::FortManager().LoadFort(fort);
        });
    });
}

void ScenarioClientBase::ReturnToMeta() {
    // The tutorial's battle goes first. In that case the battle data is not cleared here and no
    // fort is opened.
    if (TryLoadTutorialBattle(true)) return;

    IProfileBattle& battles = Services::ProfileManager().Battle();
    // Without its total, as when the server never took the result, the battle is still known to the tracker.
    const BattleStartData battle =
        battles.BattleTotalData().value_or(Services::BattleTracker().GetBattleTotalData()).startData;
    // The start data was copied beforehand, because the window shown after the scene change still
    // needs the battle's type and, for a daily battle, its quest.
    battles.ClearBattleData();
    GoMeta().Done(this, [battle] {
        ShowWindowAfter(battle);
        if (Services::ProfileManager().ReadyToRateGame()) Services::MetaUI().ShowRateUsWindow();
    });
}

// Leaves without looking at a result, so the tracker is stopped by hand and a pause is lifted that
// the fort would otherwise inherit. The inbox opens whatever the battle's type, as it does in
// ReturnToMeta after a PvPReplay.
void ScenarioClientBase::ReturnToMetaSkipResults() {
    Services::BattleTracker().Stop();
    TimeManager::SetPause(false);
    Services::ProfileManager().Battle().ClearBattleData();
    GoMeta().Done(this, [] { Services::MetaUI().StackMainMenu().ShowInboxWindow(); });
}

// Answers true as soon as the battle is wanted, even while the restart message is still open. A
// caller that gets true must not open a scene or window of its own.
bool ScenarioClientBase::TryLoadTutorialBattle(bool currentlyInBattle) {
    if (!Services::TutorialController().CampaignBattleRequired()) return false;
    if (currentlyInBattle) {
        Services::BattleUI().ShowTutorialBattleRestartMessage().Done(this, &ScenarioClientBase::StartTutorialBattle);
    } else {
        StartTutorialBattle();
    }
    return true;
}

void ScenarioClientBase::StartTutorialBattle() {
    const auto preset = Services::TutorialController().GetCampaignBattlePreset();
    // A failure of any kind leads to another attempt two seconds later, without a limit, and each
    // attempt asks the tutorial for its preset anew. The wait is unscaled, so paused game time
    // can't hold it up.
    Meta::BattleStartDataHelper::BattleStart_Campaign(preset.battleType, preset.provinceId, preset.opponent)
        .Fail(this, [this] {
            Timers::Instance()
                .WaitUnscaled(TutorialBattleRetrySeconds)
                .Done(this, &ScenarioClientBase::StartTutorialBattle);
        });
}

}  // namespace Vorlen::App
