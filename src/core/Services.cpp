/*
 * Forwards free functions to the one installed root. Service calls go through a check that throws
 * when there is none, so a root has to be installed first. The test battle flag and the restart
 * event live outside the root and keep their state when it is replaced.
 */
#include "core/Services.h"

#include <stdexcept>

namespace Vorlen::inline Core::Services {

namespace {

// Not owned: Install just stores the address, so the root must outlive its stay here.
IRoot* installed = nullptr;
bool testBattleMode = false;

IRoot& Root() {
    if (!installed) throw std::logic_error("A service was asked for while there is no root");
    return *installed;
}

}  // namespace

void Install(IRoot* root) {
    installed = root;
}

bool IsInstalled() {
    return installed != nullptr;
}

// clang-format off
IAnalytics& Analytics() { return Root().Analytics(); }
// These look the root up on each call, so the service comes from the root installed at that
// moment.
IAudioManager& AudioManager() { return Root().AudioManager(); }
IBattleNavigation& BattleNavigation() { return Root().BattleNavigation(); }
IBattleTracker& BattleTracker() { return Root().BattleTracker(); }
IBattleUI& BattleUI() { return Root().BattleUI(); }
IBundlesManager& BundlesManager() { return Root().BundlesManager(); }
ICameraController& CameraController() { return Root().CameraController(); }
ICommonUI& CommonUI() { return Root().CommonUI(); }
IConfigManager& ConfigManager() { return Root().ConfigManager(); }
ICrashReporting& CrashReporting() { return Root().CrashReporting(); }
IEventSystemControl& EventSystemControl() { return Root().EventSystemControl(); }
IFortManager& FortManager() { return Root().FortManager(); }
IInputSystem& InputSystem() { return Root().InputSystem(); }
IL10nManager& L10nManager() { return Root().L10nManager(); }
ILocalCacheManager& LocalCacheManager() { return Root().LocalCacheManager(); }
IMetaUI& MetaUI() { return Root().MetaUI(); }
IMobileNotifications& MobileNotifications() { return Root().MobileNotifications(); }
INotificationBus& NotificationBus() { return Root().NotificationBus(); }
IProfileManager& ProfileManager() { return Root().ProfileManager(); }
IScenario& Scenario() { return Root().Scenario(); }
IServerAPIBattleBot& ServerAPIBattleBot() { return Root().ServerAPIBattleBot(); }
IServerAPIClient& ServerAPIClient() { return Root().ServerAPIClient(); }
IServerAPIValidator& ServerAPIValidator() { return Root().ServerAPIValidator(); }
ISocialManager& SocialManager() { return Root().SocialManager(); }
ITutorialController& TutorialController() { return Root().TutorialController(); }
IUIManager& UIManager() { return Root().UIManager(); }
// clang-format on

ISceneController& SceneController() {
    // Without a root this line throws already; null means that there is a root but no controller.
    ISceneController* const controller = FindSceneController();
    if (!controller) throw std::logic_error("No scene with a controller is open");
    return *controller;
}

ISceneController* FindSceneController() {
    return Root().FindSceneController();
}

const Data::BuildConfig& BuildConfig() {
    return Root().BuildConfig();
}

uint64_t BuildNumber() {
    return Root().BuildNumber();
}

bool HeadlessBuild() {
    return Root().HeadlessBuild();
}

bool TestBattleMode() {
    return testBattleMode;
}

void SetTestBattleMode(bool on) {
    testBattleMode = on;
}

GameMode CurrentGameMode() {
    // Reads the pointer itself, as Root() would throw where a value-initialised mode is wanted.
    return installed ? installed->CurrentGameMode() : GameMode{};
}

void AddBattleObject(SceneObject& object) {
    Root().AddBattleObject(object);
}

void ShowErrorMessage(const Object* owner, ErrorDialog dialog) {
    // The dialog was taken by value, so it can be moved on to the root.
    Root().ShowErrorMessage(owner, std::move(dialog));
}

void SetQualityOptions(const QualityOptions& options) {
    Root().SetQualityOptions(options);
}

void RestartApplication() {
    Root().RestartApplication();
}

Event<>& OnRestartApplication() {
    // Built on the first call and shared by later ones, so subscribers outlast a change of root.
    static Event<> event;
    return event;
}

}  // namespace Vorlen::inline Core::Services
