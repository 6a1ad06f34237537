/*
 * Throws from a button's click handler and expects the error panel, one log entry and, after the
 * panel's button, a new main menu.
 */
#include "engine/canvas/Widgets/Button.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {
namespace {

using CriticalErrorTest = GameTest;

TEST_F(CriticalErrorTest, AnExceptionInAWindowAsksForARestart) {
    StartGame();
    // The handle turns false once the old menu is destroyed, which is how the wait below notices
    // the restart.
    const Handle<SceneObject> menu = &driver.Find("MainMenu");
    driver.Get<Button>("MainMenu/Settings").OnClick.Add(this, [] { throw std::runtime_error("boom"); });
    driver.Tap("MainMenu/Settings");
    EXPECT_EQ(driver.TextOf("ErrorPanel/Reason"), "Something went wrong, and the game has to restart.");
    EXPECT_EQ(log.Take("boom"), 1);

    driver.Tap("ErrorPanel/Action");
    driver.WaitUntil([&] { return !menu; }, "the restart");
    EnterMainMenu();
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_FALSE(Driver::TryFind("ErrorPanel"));
}

}  // namespace
}  // namespace Vorlen::Testing
