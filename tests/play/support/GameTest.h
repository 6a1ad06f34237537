#pragma once

#include <chrono>
#include <functional>

#include "core/Services.h"
#include "devserver/support/LocalServer.h"
#include "engine/backend/Window.h"
#include "engine/canvas/support/Driver.h"
#include "engine/device/support/TemporaryDevice.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Net {
class ServerAPIWrapper;
}

namespace Vorlen::Testing {

/// Draws the screen, as `TakeShot` does, and fails the test on any text there that overflows or shows its key. Under
/// `./test.sh shots`, a screen at 16:9 is drawn at 4:3 and 21:9 too, and then laid out as before. It lays them out
/// through frames of no time, given to `runFrame` in seconds, so that what the picture catches stays for the test.
Texture ShootScreen(Window& window, std::string_view name, const std::function<void(double)>& runFrame);

/// The whole client, offscreen, on a new device, against the local server. It draws only for `Shoot`.
///
/// Let time pass through `driver`, `Play` and `Settle`. They hold the clock while the server is at work, so that no
/// time-out can win a race with it; `RunFrame` does not.
class GameTest : protected TemporaryDevice, public SceneTest {
protected:
    explicit GameTest(Window::Kind kind = Window::Kind::Offscreen) : window("Vorlen", 1280, 720, kind) {}
    ~GameTest() override;

    /// Starts the server and the client, and no more. Change `server.options` first: `onNewPlayer` gives the player
    /// whatever the test needs, and `skipTutorial` is on.
    void Launch();
    /// Spares a new player the terms of service.
    void AgreeToTheTermsAtTheLogin();
    /// From the launch to the main menu, as a player who has agreed to the terms and leaves the daily rewards for
    /// later.
    void StartGame();
    /// The same after a restart.
    void EnterMainMenu();

    void Play(double seconds);
    /// Plays until windows have stopped coming and going and the server has answered.
    void Settle();

    /// The class name of the window on top of the stack, or an empty text.
    static std::string TopWindow();
    /// Settles first. A window's picture is named after its class, in a suite named "...Shots".
    Texture Shoot(std::string_view name);

    LocalServer server;
    Window window;
    Driver driver{[this] { PlayFrame(); }};

    /// Every frame of the game passes here.
    virtual void PlayFrame();
    /// Called in each frame once the game has played it: nothing here.
    virtual void EndFrame() {}

    /// A frame's length while the game is offline, as when it downloads its content: the game's clock moves by it,
    /// and the frame lasts at least as long in real time, so that the network has the time that passes.
    std::chrono::duration<double> offlineFrame{0.002};

private:
    bool IsWaitingForServer() const;

    Handle<Net::ServerAPIWrapper> connection;
};

}  // namespace Vorlen::Testing
