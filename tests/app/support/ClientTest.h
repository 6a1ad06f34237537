#pragma once

#include "app/Root/Root.h"
#include "app/support/Stage.h"
#include "data/SharedData/Config/BuildConfig.h"
#include "engine/device/support/TemporaryDevice.h"
#include "engine/scene/support/SceneTest.h"
#include "meta/support/FakeProfileServer.h"

namespace Vorlen::Testing {

/// The real root, scenarios, profile and battle on the game's content, with staged screens and a server that the test
/// works by hand.
class ClientTest : protected TemporaryDevice, protected Stage, public SceneTest {
protected:
    ClientTest();
    ~ClientTest() override;

    /// Opens the first scene, with these further components on the root, as JSON members.
    void Launch(std::string_view components = R"("ScenarioMetaLoad": {})");
    /// Waits for the client to connect, and logs a player in who has a hero and a squad.
    void LogIn(
        uint64_t playerId = 1, const std::function<void()>& pushProfile = [] {});
    /// From the launch to the main menu, for a player who has agreed to the terms.
    void OpenFort(const std::function<void()>& pushProfile = [] {});

    /// Runs long frames until screens have been asked for, and takes them.
    std::string NextScreens();
    static FakeProfileServer& Server();

    const std::shared_ptr<BuildConfig> build = std::make_shared<BuildConfig>();
    /// "asset:Services/ServerAPIClient" puts the real connection in the fake server's place.
    std::string serverTemplate = "Server";
    /// These take the place of the built-in resources.
    std::map<std::string, AnyAsset, std::less<>> resources;
};

}  // namespace Vorlen::Testing
