#pragma once

#include "core/Interfaces/IRoot.h"
#include "engine/base/Event.h"

/// The way to every service. A service is made on first use and lives until its game mode ends or the application
/// restarts, so ask each time rather than keeping it. Include the interfaces that you call.
namespace Vorlen::inline Core::Services {

/// The root takes itself back, with null, before it dies. Without one, asking for a service throws.
void Install(IRoot* root);
bool IsInstalled();

IAnalytics& Analytics();
IAudioManager& AudioManager();
IBattleNavigation& BattleNavigation();
IBattleTracker& BattleTracker();
IBattleUI& BattleUI();
IBundlesManager& BundlesManager();
ICameraController& CameraController();
ICommonUI& CommonUI();
IConfigManager& ConfigManager();
ICrashReporting& CrashReporting();
IEventSystemControl& EventSystemControl();
IFortManager& FortManager();
IInputSystem& InputSystem();
IL10nManager& L10nManager();
ILocalCacheManager& LocalCacheManager();
IMetaUI& MetaUI();
IMobileNotifications& MobileNotifications();
INotificationBus& NotificationBus();
IProfileManager& ProfileManager();
IScenario& Scenario();
IServerAPIBattleBot& ServerAPIBattleBot();
IServerAPIClient& ServerAPIClient();
IServerAPIValidator& ServerAPIValidator();
ISocialManager& SocialManager();
ITutorialController& TutorialController();
IUIManager& UIManager();

/// The controller of the open content scene. Between scenes the first throws and the second answers null.
ISceneController& SceneController();
ISceneController* FindSceneController();

const Data::BuildConfig& BuildConfig();
uint64_t BuildNumber();
/// True in the roles without a screen.
bool HeadlessBuild();
/// True once a test battlefield was opened directly; it lasts as long as the process.
bool TestBattleMode();
void SetTestBattleMode(bool on);
/// Common when there is no root.
GameMode CurrentGameMode();

/// Has the object destroyed when the battle's services are dropped.
void AddBattleObject(SceneObject& object);
void ShowErrorMessage(const Object* owner, ErrorDialog dialog);
/// Applies the options and stores them.
void SetQualityOptions(const QualityOptions& options);

/// A frame later, destroys the root with every service and starts from the first scene again.
void RestartApplication();
/// Raised between the old root and the new, for process-wide caches to empty themselves.
Event<>& OnRestartApplication();

}  // namespace Vorlen::inline Core::Services
