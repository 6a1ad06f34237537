/*
 * Runs the client against a local server and advances it frame by frame. Launch brings both up,
 * StartGame goes on to the main menu, and the driver, Play and Settle all pass through PlayFrame.
 * After each frame PlayFrame waits for the server while a request or a login is pending, so slow
 * answers cost no game time.
 */
#include "play/support/GameTest.h"

#include <gmock/gmock.h>
#include <thread>

#include "app/Application.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/backend/support/Shots.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"
#include "net/support/WaitForNetwork.h"
#include "ui/UIManagement/WindowType.h"

namespace Vorlen::Testing {

namespace {

using ConnectionState = Net::ServerAPIWrapper::States;

constexpr const char* StorageVariable = "VORLEN_STORAGE_URL";
constexpr int QuietFramesToSettle = 30;
constexpr int LayOutFrames = 2;

}  // namespace

Texture ShootScreen(Window& window, std::string_view name, const std::function<void(double)>& runFrame) {
    const auto shoot = [&] {
        Texture shot = TakeShot(window, name);
        EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty())
            << "in " << name << " at " << shot.Width() << "x" << shot.Height();
        return shot;
    };
    Texture shot = shoot();
    // Other shapes are drawn only for a 1280x720 window with the variable set. The first picture
    // is returned in either case.
    if (!std::getenv("VORLEN_SHOTS") || shot.Width() != 1280 || shot.Height() != 720) return shot;
    // The starting size comes last, so the window is laid out for it again; that round takes no
    // second picture.
    for (const auto& [width, height] : {std::pair(1024, 768), {1680, 720}, {1280, 720}}) {
        window.Resize(width, height);
        for (int frame = 0; frame < LayOutFrames; ++frame) runFrame(0);
        if (width != 1280) shoot();
    }
    return shot;
}

GameTest::~GameTest() {
    // The variable and the pause belong to the whole process and would otherwise carry over into
    // the next test.
    unsetenv(StorageVariable);
    TimeManager::SetPause(false);
}

void GameTest::Launch() {
    server.Start();
    // The address is taken from the started server and set before the application starts, so the
    // client can find it from its first frame.
    setenv(StorageVariable, server->Url().c_str(), 1);
    App::StartApplication(App::Role::Client);
    RunFrame();
}

void GameTest::AgreeToTheTermsAtTheLogin() {
    // Needs the services, so it comes after Launch, and has to be called before the profile loads.
    Services::ProfileManager().OnProfileLoaded.Add(
        this, [] { Services::LocalCacheManager().Save(TermsOfServiceState{.userAgreed = true}, true); });
}

void GameTest::StartGame() {
    Launch();
    AgreeToTheTermsAtTheLogin();
    EnterMainMenu();
}

void GameTest::EnterMainMenu() {
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    Settle();
    if (TopWindow() != "DailyRewards") return;
    driver.Press(Key::Back);
    Settle();
}

void GameTest::Play(double seconds) {
    // Measured on the game's clock, which is read anew after each frame, so the last frame may run
    // past the end. Zero seconds play no frame.
    for (const double end = clock.Real() + seconds; clock.Real() < end;) PlayFrame();
}

void GameTest::Settle() {
    int quietFrames = 0;
    const auto hasSettled = [&quietFrames] {
        const bool quiet = Services::IsInstalled() && !Services::EventSystemControl().IsBlocked();
        // A single blocked frame starts the count again: after 29 quiet frames and a blocked one,
        // it takes 31 more quiet ones in a row.
        quietFrames = quiet ? quietFrames + 1 : 0;
        return quietFrames > QuietFramesToSettle;
    };
    driver.WaitUntil(hasSettled, "the screen to settle");
}

std::string GameTest::TopWindow() {
    const UI::WindowType* type = Services::UIManager().GetActiveWindowType();
    return type ? std::string(type->name) : "";
}

Texture GameTest::Shoot(std::string_view name) {
    Settle();
    return ShootScreen(window, name, [this](double seconds) { RunFrame(seconds); });
}

void GameTest::PlayFrame() {
    // Looked up again for as long as the handle is empty, since the first frames may come before
    // the component exists.
    if (!connection) connection = world.FindComponent<Net::ServerAPIWrapper>();
    if (connection && connection->State() == ConnectionState::Disconnected) {
        // The content may be downloading, which needs time to pass. It passes no faster than it really does.
        const auto end = std::chrono::steady_clock::now() + offlineFrame;
        RunFrame(offlineFrame.count());
        EndFrame();
        // With 2 ms, a frame that took 0.5 ms sleeps for the other 1.5 ms, and one that took 3 ms
        // does not sleep.
        std::this_thread::sleep_until(end);
    } else {
        RunFrame();
        EndFrame();
    }
    WaitForNetwork([this] { return !IsWaitingForServer(); });
}

bool GameTest::IsWaitingForServer() const {
    if (!connection) return false;
    const ConnectionState state = connection->State();
    // Disconnected does not count as waiting: PlayFrame has to keep running frames then, or
    // nothing would move the game on.
    return state == ConnectionState::Connecting || state == ConnectionState::Authorizing ||
           (state == ConnectionState::Ready && connection->WaitingForResponseState().Value());
}

}  // namespace Vorlen::Testing
