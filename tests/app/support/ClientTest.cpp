/*
 * Starts the client from a scene written as JSON text, with resources that a test can overlay and
 * with staged services for the screens, the fort, the tutorial and the server. The constructor
 * puts the overlay in place, Launch fills in the scene text and loads it, and LogIn then acts for
 * the server, so it needs a launched scene. OpenFort goes through these steps in order and runs
 * frames until a staged service has noted a screen. The destructor resets static state that the
 * next test would inherit.
 */
#include "app/support/ClientTest.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "data/SharedData/DeviceState.h"
#include "data/support/ContentTest.h"
#include "engine/base/Strings.h"
#include "engine/scene/BuiltInResources.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {

namespace {

struct StagedServer final : Component, FakeProfileServer {};
VORLEN_COMPONENT(StagedServer);

struct OverlaidResources final : IAssetSource {
    explicit OverlaidResources(const std::map<std::string, AnyAsset, std::less<>>& overlay) : overlay(overlay) {}

    AnyAsset Load(std::string_view path) override {
        const auto found = overlay.find(path);
        return found != overlay.end() ? found->second : BuiltInResources::OfApplication()->Load(path);
    }

    // A reference to the fixture's own map, not a copy, so an entry that a test adds before Launch
    // is found by later loads. The map has to outlive this source.
    const std::map<std::string, AnyAsset, std::less<>>& overlay;
};

// SERVER and COMPONENTS are placeholders that Launch fills in. Names without the asset: prefix
// match objects under the inactive Templates; Quiet stands for two services, as it carries both
// components.
constexpr std::string_view FirstScene = R"({"children": [
    {"name": "Main", "components": {"Root": {}, "Factory": {
        "analytics": "asset:Services/Analytics", "crashReporting": "asset:Services/CrashReporting",
        "mobileNotifications": "asset:Services/MobileNotifications", "socialManager": "asset:Services/SocialManager",
        "audioManager": "Quiet", "serverAPIValidator": "Quiet",
        "commonUI": "CommonUI", "metaUI": "MetaUI", "battleUI": "BattleUI",
        "uiManager": "UIManager", "fortManager": "Fort", "tutorialController": "Tutorial", "serverAPIClient": "SERVER",
        "battleNavigation": "asset:Services/BattleNavigation", "battleTracker": "asset:Services/BattleTracker",
        "bundlesManager": "asset:Services/BundlesManager", "cameraController": "asset:Services/CameraController",
        "configManager": "asset:Services/ConfigManager", "eventSystemControl": "asset:Services/EventSystemControl",
        "inputSystem": "asset:Services/InputSystem", "l10nManager": "asset:Services/L10nManager",
        "localCacheManager": "asset:Services/LocalCacheManager", "notificationBus": "asset:Services/NotificationBus",
        "profileManager": "asset:Services/ProfileManager"}, COMPONENTS},
     "children": [{"name": "Templates", "active": false, "children": [
        {"name": "Quiet", "components": {"NullAudioManager": {}, "NullServerAPIValidator": {}}},
        {"name": "CommonUI", "components": {"StagedCommonUI": {}}},
        {"name": "MetaUI", "components": {"StagedMetaUI": {}}},
        {"name": "BattleUI", "components": {"StagedBattleUI": {}}},
        {"name": "UIManager", "components": {"StagedUIManager": {}}},
        {"name": "Fort", "components": {"StagedFortManager": {}}},
        {"name": "Tutorial", "components": {"StagedTutorialController": {}}},
        {"name": "Server", "components": {"StagedServer": {}}}]}]}]})";

}  // namespace

ClientTest::ClientTest() {
    build->bundles.useStreamingAssetsFolder = true;
    build->deploy = {.buildNumber = 7, .buildType = BuildType::PlayableClient};
    // The entry shares the object behind build, so a test can still change the configuration
    // through that member.
    resources = {{"CurrentBuild", build}, {"ServerAddress", std::make_shared<ServerAddress>(ServerAddress{"fake", 1})}};
    Resources::SetSource(std::make_shared<OverlaidResources>(resources));
    PlaceBundlesOnDevice();
}

ClientTest::~ClientTest() {
    // Puts the usual source back before the members are destroyed, as the overlaid source refers
    // to the resources map.
    BuiltInResources::Install();
    Services::SetTestBattleMode(false);
    TimeManager::SetPause(false);
}

void ClientTest::Launch(std::string_view components) {
    // The components follow a comma in the scene text, so an empty string would leave invalid
    // JSON. The new template is then taken from the end of templates.
    ReadTemplate(ReplaceAll(ReplaceAll(FirstScene, "SERVER", serverTemplate), "COMPONENTS", components));
    world.AddScene("Main", templates.back());
    world.LoadScene("Main");
    RunFrame();
}

FakeProfileServer& ClientTest::Server() {
    // Throws std::bad_cast when serverTemplate has put the real connection in place of the fake
    // one.
    return dynamic_cast<FakeProfileServer&>(Services::ServerAPIClient());
}

void ClientTest::LogIn(uint64_t playerId, const std::function<void()>& pushProfile) {
    WaitForNetwork([] { return Server().address.has_value(); });
    Server().LogIn({"Ann", playerId, "session_00002", "fox"}, [&] {
        Server().OnPlayerLevelUpdate.Raise(1);
        for (const char* unit : {"Humanity/warden", "Humanity/rifleman"})
            Server().OnUnitUpdate.Raise({LinkToUnit(unit), 1, 0});
        // Comes after the level and the two units, so a test can add to them or send newer values.
        pushProfile();
    });
}

void ClientTest::OpenFort(const std::function<void()>& pushProfile) {
    Launch();
    LogIn(1, pushProfile);
    // Saved before the frames below run: a request for the terms would be noted as a screen too,
    // and would end the wait early.
    Services::LocalCacheManager().Save(TermsOfServiceState{.userAgreed = true}, true);
    while (screens.empty() && clock.Real() < 60) RunFrame(0.25);
}

std::string ClientTest::NextScreens() {
    // Runs no frame if a screen is already noted. Otherwise it gives up after 100 frames of 0.25,
    // that is 25 seconds, and returns an empty string.
    for (int frame = 0; frame < 100 && screens.empty(); ++frame) RunFrame(0.25);
    return TakeScreens();
}

}  // namespace Vorlen::Testing
