#include <gmock/gmock.h>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/ITutorialController.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/render/Screen.h"
#include "play/support/GameTest.h"
#include "ui/Helpers/ButtonDraggable.h"

namespace Vorlen::Testing {
namespace {

/// Longer than any wait that the game puts up on purpose, a server's time-out included.
constexpr double BlockedForGood = 120;

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : fallback;
}

/// Plays the game at random, as a child would: taps what it can reach and anywhere else, drags, presses back, and lets
/// time pass, while the connection drops, the server and the game restart and the window loses its focus.
/// VORLEN_MONKEY_SEED and VORLEN_MONKEY_ACTIONS choose the game; odd seeds play the tutorial, and do most of what it
/// points at, so that they too reach the whole game.
class Monkey : public GameTest {
protected:
    Monkey() {
        // What the game logs, rightly, when its server is gone or refuses a request out of turn.
        for (const char* expected : {"error: ", "onnect", "efused", "Cannot fetch server address",
                                     "Can't get enemies from server!", "no sign-in service"}) {
            log.Allow(expected);
        }
    }

    void PlayAtRandom(uint64_t seed, uint64_t actions) {
        std::cout << Format("The monkey plays {0} actions with seed {1}", actions, seed) << std::endl;
        dice.seed(seed);
        server.options.skipTutorial = seed % 2 == 0;
        Launch();
        std::optional<uint64_t> tutorialOverAt;
        for (uint64_t action = 0; action < actions; ++action) {
            try {
                Act();
            } catch (const std::exception& error) {
                FAIL() << Format("Seed {0}, action {1}: {2}", seed, action, error.what());
            }
            if (!tutorialOverAt && Services::IsInstalled() && !InTheTutorial()) tutorialOverAt = action;
        }
        if (!serverRunning) StartTheServer();
        Settle();
        std::cout << (tutorialOverAt ? Format("The tutorial was over at action {0}", *tutorialOverAt)
                                     : std::string("The tutorial was never over"))
                  << std::endl;
        std::cout << "It saw";
        for (const std::string& window : windowsSeen) std::cout << ' ' << (window.empty() ? "no window" : window);
        std::cout << std::endl;
    }

private:
    void Act() {
        // Random taps seldom get through the tutorial on their own.
        if (!(InTheTutorial() && Roll(0, 7) != 0 && FollowTheTutorial())) ActAtRandom();
        if (!serverRunning && --actionsUntilTheServerIsBack == 0) StartTheServer();
        ExpectInputSoon();
        if (Services::IsInstalled()) windowsSeen.insert(TopWindow());
    }

    void ActAtRandom() {
        const int roll = Roll(0, 999);
        if (roll < 500) {
            TapAControl();
        } else if (roll < 700) {
            driver.TapAt(AnyPoint());
        } else if (roll < 830) {
            driver.Drag(AnyPoint(), AnyPoint(), Roll(2, 20));
        } else if (roll < 920) {
            PressBack();
        } else if (roll < 960) {
            Play(Roll(1, 50) * 0.1);
        } else if (roll < 975) {
            world.SetFocus(false);
            Play(Roll(1, 20) * 0.1);
            world.SetFocus(true);
        } else if (roll < 985) {
            if (serverRunning) server->CutConnections();
        } else if (roll < 990) {
            if (serverRunning) StopTheServer();
        } else if (Services::IsInstalled()) {
            Services::RestartApplication();
            RunFrame();
        }
    }

    static bool InTheTutorial() {
        return Services::IsInstalled() && !Services::TutorialController().IsTutorialCompleted();
    }

    /// Touches what the tutorial points at, if it points at anything: a card goes to the middle of the field. In a
    /// battle that points at nothing, it waits for the next step.
    bool FollowTheTutorial() {
        if (SceneObject* tip = Driver::TryFind("TutorialTip")) {
            driver.TapAt(RectTransform::Of(*tip).ScreenRect().Center());
            return true;
        }
        if (TopWindow() == "BattleHudBattle" && !Driver::TryFind("Tutorial/Touch")) {
            Play(0.5);
            return true;
        }
        if (TopWindow() != "Tutorial" || !Driver::TryFind("Tutorial/Touch")) return false;
        auto& touch = driver.Get<UI::ButtonDraggable>("Tutorial/Touch");
        const Vector2 target = RectTransform::Of(touch).ScreenRect().Center();
        touch.ButtonIsDraggable() ? driver.Drag(target, Screen::Size() / 2.0f) : driver.TapAt(target);
        return true;
    }

    int Roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    Vector2 AnyPoint() {
        const Vector2 size = Screen::Size();
        return {static_cast<float>(Roll(0, static_cast<int>(size.x) - 1)),
                static_cast<float>(Roll(0, static_cast<int>(size.y) - 1))};
    }

    void TapAControl() {
        const std::vector<SceneObject*> controls = Driver::Tappable();
        if (controls.empty()) return RunFrame();
        driver.TapAt(
            RectTransform::Of(*controls[Roll(0, static_cast<int>(controls.size()) - 1)]).ScreenRect().Center());
    }

    void PressBack() {
        if (!EventSystem::Current()) return RunFrame();
        driver.Press(Key::Back);
    }

    void StopTheServer() {
        server.Stop();
        serverRunning = false;
        actionsUntilTheServerIsBack = Roll(1, 50);
    }

    void StartTheServer() {
        server.Start();
        serverRunning = true;
    }

    void ExpectInputSoon() {
        const bool blocked =
            !EventSystem::Current() || (Services::IsInstalled() && Services::EventSystemControl().IsBlocked());
        if (!blocked) {
            blockedSince.reset();
        } else if (!blockedSince) {
            blockedSince = clock.Real();
        } else if (clock.Real() - *blockedSince > BlockedForGood) {
            throw std::runtime_error(Format("Input has been blocked for {0} s, on {1}", BlockedForGood, TopWindow()));
        }
    }

    std::mt19937_64 dice;
    std::set<std::string> windowsSeen;
    bool serverRunning = true;
    int actionsUntilTheServerIsBack = 0;
    std::optional<double> blockedSince;
};

TEST_F(Monkey, PlaysAtRandomWithoutACrashAndIsNeverStuck) {
    PlayAtRandom(FromEnvironment("VORLEN_MONKEY_SEED", 1), FromEnvironment("VORLEN_MONKEY_ACTIONS", 300));
}

}  // namespace
}  // namespace Vorlen::Testing
