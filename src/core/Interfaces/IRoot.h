/*
 * Hands out the program's services as references to abstract types, so that a caller depends on
 * interfaces and not on the classes behind them. The service types are only declared here, and a
 * caller includes the header of each one that it uses. Beside the accessors stand facts about the
 * build and the current mode, and a few actions on the application, such as showing an error that
 * the caller describes in an `ErrorDialog`.
 */
#pragma once

#include <functional>
#include <string>

#include "core/Interfaces/ErrorType.h"

namespace Vorlen::inline Engine {
class Object;
class SceneObject;
}  // namespace Vorlen::inline Engine

namespace Vorlen::inline Data {
// The fixed underlying type lets the enum be returned by value without its enumerators; it must
// match the one in the full definition.
enum class GameMode : int32_t;
struct BuildConfig;
struct QualityOptions;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {

class IAnalytics;
class IAudioManager;
class IBattleNavigation;
class IBattleTracker;
class IBattleUI;
class IBundlesManager;
class ICameraController;
class ICommonUI;
class IConfigManager;
class ICrashReporting;
class IEventSystemControl;
class IFortManager;
class IInputSystem;
class IL10nManager;
class ILocalCacheManager;
class IMetaUI;
class IMobileNotifications;
class INotificationBus;
class IProfileManager;
class IScenario;
class ISceneController;
class IServerAPIBattleBot;
class IServerAPIClient;
class IServerAPIValidator;
class ISocialManager;
class ITutorialController;
class IUIManager;

/// What the error panel shows, as text keys, and what its buttons do. Without a cancel key it has no cancel button.
struct ErrorDialog {
    ErrorType type = ErrorType::CriticalError;
    std::string messageKey;
    std::string buttonActionTextKey;
    std::string processTextKey;
    // Both handlers start empty, and calling an empty `std::function` throws
    // `std::bad_function_call`.
    std::function<void()> actionButtonHandler;
    std::function<void()> cancelButtonHandler;
    std::string cancelButtonTextKey;
};

/// The holder of the services, which the rest of the program reaches through `Services`.
class IRoot {
public:
    virtual ~IRoot() = default;

    virtual IAnalytics& Analytics() = 0;
    virtual IAudioManager& AudioManager() = 0;
    virtual IBattleNavigation& BattleNavigation() = 0;
    virtual IBattleTracker& BattleTracker() = 0;
    virtual IBattleUI& BattleUI() = 0;
    virtual IBundlesManager& BundlesManager() = 0;
    virtual ICameraController& CameraController() = 0;
    virtual ICommonUI& CommonUI() = 0;
    virtual IConfigManager& ConfigManager() = 0;
    virtual ICrashReporting& CrashReporting() = 0;
    virtual IEventSystemControl& EventSystemControl() = 0;
    virtual IFortManager& FortManager() = 0;
    virtual IInputSystem& InputSystem() = 0;
    virtual IL10nManager& L10nManager() = 0;
    virtual ILocalCacheManager& LocalCacheManager() = 0;
    virtual IMetaUI& MetaUI() = 0;
    virtual IMobileNotifications& MobileNotifications() = 0;
    virtual INotificationBus& NotificationBus() = 0;
    virtual IProfileManager& ProfileManager() = 0;
    virtual IScenario& Scenario() = 0;
    virtual IServerAPIBattleBot& ServerAPIBattleBot() = 0;
    virtual IServerAPIClient& ServerAPIClient() = 0;
    virtual IServerAPIValidator& ServerAPIValidator() = 0;
    virtual ISocialManager& SocialManager() = 0;
    virtual ITutorialController& TutorialController() = 0;
    virtual IUIManager& UIManager() = 0;
    // A pointer, unlike the services above, so a caller has to allow for null.
    virtual ISceneController* FindSceneController() = 0;

    // Inside this class the method hides the type of the same name, so the type needs its
    // `Data::`.
    virtual const Data::BuildConfig& BuildConfig() = 0;
    virtual uint64_t BuildNumber() = 0;
    virtual bool HeadlessBuild() = 0;
    virtual GameMode CurrentGameMode() const = 0;

    virtual void AddBattleObject(SceneObject& object) = 0;
    // The dialog is taken by value and carries its handlers with it, so whatever they capture by
    // reference must live as long as they can be called.
    virtual void ShowErrorMessage(const Object* owner, ErrorDialog dialog) = 0;
    virtual void SetQualityOptions(const QualityOptions& options) = 0;
    virtual void RestartApplication() = 0;
};

}  // namespace Vorlen::inline Core
