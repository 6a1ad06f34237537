/*
 * Drives a battle from its loading to its closed results by waiting on the state of the game's
 * services and tapping controls through the driver. Fight and Surrender both wait for the HUD
 * first and return the tracker's totals once it reports the battle finished. Neither closes the
 * results, so CloseResults has to follow, as it does in PlayToEnd.
 */
#include "play/support/BattlePlayer.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Services.h"

namespace Vorlen::Testing {

namespace {

constexpr float BattleSecondsPerFrame = 0.5f;

}  // namespace

void BattlePlayer::AwaitHud() {
    driver.WaitUntil(
        [] { return Services::CurrentGameMode() == GameMode::Battle && Services::BattleUI().BattleHudReady().Value(); },
        "the battle's HUD");
}

BattleTotalData BattlePlayer::Fight() {
    AwaitHud();
    // Tapped only while the Idle mark is found, so autoplay that already runs, or a screen without
    // the control, is left alone.
    if (Driver::TryFind("BattleHudBattle/Autoplay/Idle")) driver.Tap("BattleHudBattle/Autoplay");

    IBattleTracker& tracker = Services::BattleTracker();
    const auto skipAhead = [&tracker] {
        IBattleTimer& timer = tracker.BattleTimer();
        // The jump sets the timer directly and would run on through a pause, so it is left out
        // while the game is paused. Otherwise 20 checks skip 10 seconds of battle.
        if (!TimeManager::IsPaused()) timer.SetNewTime(timer.TimePassedFloat().Value() + BattleSecondsPerFrame);
        return tracker.BattleFinished().Value();
    };
    driver.WaitUntil(skipAhead, "the end of the battle");
    return tracker.GetBattleTotalData();
}

BattleTotalData BattlePlayer::Surrender() {
    AwaitHud();
    driver.Tap("BattleHudBattle/Pause");
    driver.Tap("PauseWindow/Quit");
    driver.Tap("ModalYesNo/Accept");
    driver.WaitUntil([] { return Services::BattleTracker().BattleFinished().Value(); }, "the surrender");
    return Services::BattleTracker().GetBattleTotalData();
}

void BattlePlayer::AwaitResults() {
    SceneObject& button = driver.Find("BattleResults/Continue");
    driver.WaitUntil([] { return !Services::EventSystemControl().IsBlocked(); }, "the results");
    // Input can be free again while the button is still being scaled, so this waits for exactly 1.
    driver.WaitUntil([&button] { return button.LocalScale().x == 1; }, "the button of the results");
}

void BattlePlayer::CloseResults() {
    AwaitResults();
    driver.Tap("BattleResults/Continue");
    driver.WaitUntilGone("BattleResults");
}

int BattlePlayer::LitStars() {
    int lit = 0;
    for (const char* star : {"Star1/Lit", "Star2/Lit", "Star3/Lit"}) lit += Driver::TryFind(star) != nullptr;
    return lit;
}

BattleTotalData BattlePlayer::PlayToEnd() {
    BattleTotalData total = Fight();
    CloseResults();
    return total;
}

}  // namespace Vorlen::Testing
