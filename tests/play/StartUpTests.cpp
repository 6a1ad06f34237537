/*
 * Starts the game with and without a reachable server, and checks that a new player lands in the
 * fort, whose picture then stands behind the windows.
 */
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/render/Camera.h"
#include "play/support/GameTest.h"
#include "ui/Windows/Common/TransitionWindow.h"

namespace Vorlen::Testing {

namespace {

using StartUpShots = GameTest;

TEST_F(StartUpShots, WithoutAServerTheGameAsksAndGoesOnOnceItIsBack) {
    // Losing the server is expected to log errors, which must not fail this test.
    log.Allow("error: ");
    Launch();
    server.Stop();
    driver.Reach("ErrorPanel/Action");
    Shoot("ErrorMessagePanel");

    server.Start();
    driver.Tap("ErrorPanel/Action");
    driver.WaitUntil([] { return Services::ProfileManager().IsLoaded(); }, "the login");
    EXPECT_FALSE(Driver::TryFind("ErrorPanel"));
}

TEST_F(StartUpShots, ANewPlayerReachesTheFortWhichThenBecomesTheBackdrop) {
    StartGame();
    EXPECT_EQ(world.SceneName(), "Fort");

    Services::UIManager().ClearStack().StackingShow<UI::TransitionWindow>();
    const Texture backdrop = Shoot("TransitionWindow");
    EXPECT_EQ(Camera::Main(), nullptr) << "the scene is not drawn behind its blurred picture";
    const Color ground = backdrop.GetPixel(200, 100);
    // A blank or grey picture has equal green and blue, so this tells that the fort's ground is in
    // it.
    EXPECT_GT(ground.g, ground.b);
}

}  // namespace

}  // namespace Vorlen::Testing
