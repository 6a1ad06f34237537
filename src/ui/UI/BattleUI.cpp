/*
 * Takes a battle from its opening camera move to its results window. Run stores the tracker and
 * stacks the replay or battle HUD, which arrives later through OnHudShown. PlayGameOver starts a
 * routine that shows the decisive point, pauses the game and opens the results, and its promise
 * resolves when the results window is done. Run has to come first, because the camera, game-over
 * and quit code read the tracker it stores.
 */
#include "ui/UI/BattleUI.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IScenario.h"
#include "core/Interfaces/ISceneController.h"
#include "ui/Helpers/Localized.h"
#include "ui/UI/AskWindow.h"
#include "ui/Windows/BattleFlow/BattleAnnouncement.h"
#include "ui/Windows/BattleFlow/BattleResults.h"
#include "ui/Windows/BattleHud/BattleHudBattle.h"
#include "ui/Windows/BattleHud/BattleHudReplay.h"
#include "ui/Windows/Common/Message.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BattleUI);

namespace {

constexpr float SlowMotionScale = 0.2f;
constexpr double SlowMotionSeconds = 0.5;
constexpr double AftermathSeconds = 2;

}  // namespace

IStatefulEvent<BattleDecisionMakerState>& BattleUI::DecisionMakerToggleState() {
    // The HUD is set only in OnHudShown, so this and the two methods after it need BattleHudReady
    // to be true.
    return battleHUD->DecisionMakerToggleState();
}

IStatefulEvent<bool>& BattleUI::InteractingWithCards() {
    return battleHUD->InteractingWithCards();
}

void BattleUI::InitDecisionMakerToggleState(BattleDecisionMakerState newState) {
    battleHUD->InitDecisionMakerToggleState(newState);
}

void BattleUI::ShowHUDForUnit(IBattleUnit& unit, SceneObject* hudPoint) {
    // A request that comes too early is logged and dropped, not queued, so the caller has to ask
    // again once the HUD is ready.
    if (battleHudReady.Value()) return battleHUD->ShowHUDForUnit(unit, hudPoint);
    Log::Warning("Trying to show HUD for {0} when battle hud isn't ready yet!", unit.Config().link.LinkedObjectId());
}

void BattleUI::Run(bool isReplay) {
    battleTracker = &Services::BattleTracker();
    if (isReplay) {
        Services::UIManager().StackingShow<BattleHudReplay>().Done(this, &BattleUI::OnHudShown);
    } else {
        Services::UIManager().StackingShow<BattleHudBattle>().Done(this, &BattleUI::OnHudShown);
    }
    PlayCameraOpening();
    if (battleTracker->BaseDefenseMode()) Services::SceneController().SetSpawnZoneVisible(false);
}

void BattleUI::OnHudShown(BattleHudBase* hud) {
    battleHUD = hud;
    // Set after the pointer, because whoever reacts to this flag may call straight into the HUD.
    battleHudReady.Set(true);
}

/// From what the player must destroy to what the player must keep.
void BattleUI::PlayCameraOpening() {
    // Prefers the headquarters objective of a side and falls back to its kill_enemy_gorlass point;
    // the result is empty when the side has neither.
    const auto targetOf = [this](Factions side) {
        const auto headquarters = battleTracker->GetObjectivePoint(BattleObjectives::destroy_enemy_hq, side);
        return headquarters ? headquarters
                            : battleTracker->GetObjectivePoint(BattleObjectives::kill_enemy_gorlass, side);
    };
    const Factions viewer = battleTracker->ViewerSide();
    const auto from = targetOf(viewer);
    const auto to = targetOf(Invert(viewer));
    // The move needs both ends. If one is missing, the camera stays where it is.
    if (!from || !to) return;
    Services::CameraController().CenterOn(from->ToVector3());
    Services::CameraController().PlayCenterOn(to->ToVector3(), false, true, 0);
}

IPromise<> BattleUI::PlayGameOver(const BattleTotalData& battleResults, IPromise<BattleResult> result) {
    const auto ready = Deferred<>::GetFromPool();
    StartRoutine(ShowGameOver(battleResults, result, ready));
    return ready;
}

// A victory looks up the objective for the left side, a defeat for the right. Other results have
// no point, and ShowGameOver then skips the camera move and slow motion.
std::optional<Vector3> BattleUI::FindDecisivePoint(const BattleEndData& end) const {
    const bool won = end.resultType == BattleResultType::Victory;
    if (!won && end.resultType != BattleResultType::Defeat) return {};
    const auto cell = battleTracker->GetObjectivePoint(end.reason, won ? Factions::Left : Factions::Right);
    return cell ? std::optional(cell->ToVector3()) : std::nullopt;
}

// Takes its arguments by value, since the routine goes on after PlayGameOver has returned and a
// reference to the caller's results could dangle.
Routine BattleUI::ShowGameOver(BattleTotalData battleResults, IPromise<BattleResult> result, Deferred<> ready) {
    const auto point = FindDecisivePoint(battleResults.endData);
    if (point) Services::CameraController().PlayCenterOn(*point, true, false, 0);
    co_await NextFrame();
    if (point) {
        Time::SetScale(SlowMotionScale);
        // Waits in real time: at a scale of 0.2, half a second shows 0.1 second of battle. Waiting
        // in scaled time would stretch it to 2.5 seconds.
        co_await WaitRealSeconds(SlowMotionSeconds);
        Time::SetScale(1);
        co_await WaitRealSeconds(AftermathSeconds);
    }
    TimeManager::SetPause(true);
    co_await NextFrame();

    // Lifts the pause before resolving, so those waiting on the promise go on in a running game.
    const auto onClosed = [ready] {
        TimeManager::SetPause(false);
        ready.Resolve();
    };
    Services::UIManager()
        .StackingShow<BattleResults>(BattleResults::InitData{std::move(battleResults), result})
        .Done(this, [this, onClosed](BattleResults* window) { window->ShowPromise().Done(this, onClosed); });
}

IPromise<> BattleUI::ShowBattleAnnouncement(const PvpPlayer& left, const PvpPlayer& right) {
    const BattleAnnouncement::InitData opponents{{left.nickname, left.avatarId}, {right.nickname, right.avatarId}};
    const auto over = Deferred<>::GetFromPool();
    const auto fail = [over](const Failure& failure) { over.Reject(failure); };
    const auto awaitIntro = [this, over, fail](BattleAnnouncement* window) {
        IPromise<> intro = window->AnnouncementShownPromise();
        // A missing promise counts as an intro that is already over, so the window is still hidden
        // and the caller still gets its answer.
        if (!intro) {
            Log::Error("BattleAnnouncement.AnnouncementShownPromise is null");
            intro = Deferred<>::Resolved();
        }
        intro.Always(window, &BattleAnnouncement::StackingHide).Done(this, [over] { over.Resolve(); }).Fail(this, fail);
    };
    Services::UIManager().StackingShow<BattleAnnouncement>(opponents).Done(this, awaitIntro).Fail(this, fail);
    return over;
}

IPromise<> BattleUI::ShowTutorialBattleRestartMessage() {
    return ShowModalOk(Localized("#restart_tutorial_battle_text"));
}

IPromise<> BattleUI::ShowModalOk(const std::string& messageText) {
    return AskWindow(&Message::Promise, Message::InitData{messageText, {}});
}

void BattleUI::QuitGame() {
    // Also reached from the pause menu, whose confirmed quit calls this override.
    if (battleTracker->ReplayMode()) {
        Services::Scenario().ReturnToMetaSkipResults();
    } else {
        battleTracker->BreakOutOfBattle();
    }
}

}  // namespace Vorlen::UI
