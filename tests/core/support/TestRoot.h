/*
 * Gives a test a root whose services are just those it registers. Install files a service's
 * pointer under the address of a marker that is unique to its interface, and the service getters
 * find it again through Get, which passes the getter's name on to Require. Settings such as the
 * game mode are plain public fields to set beforehand, while calls that would act on the game are
 * only noted in public lists and counters, for the test to check afterwards.
 */
#pragma once

#include <map>
#include <memory>
#include <source_location>

#include "core/Services.h"

namespace Vorlen::Testing {

/// Stands in for the root while it lives, with just the services that a test installs. Asking for another throws.
class TestRoot final : public IRoot {
public:
    TestRoot();
    ~TestRoot() override;

    /// `services.Install<IConfigManager>(config)`; the test keeps the service alive.
    template <class Interface>
    void Install(std::type_identity_t<Interface>& service) {
        // The pointer is stored as one to Interface, not to the concrete class, because Get casts
        // the void pointer back to exactly that type. The parameter's type can't be deduced, so a
        // caller has to name the interface. Installing the same interface again replaces the
        // earlier service.
        installed[&key<Interface>] = &service;
    }

    bool headless = true;
    GameMode gameMode{};
    uint64_t buildNumber = 1;
    std::shared_ptr<const Data::BuildConfig> buildConfig;

    // What was asked of the root.
    std::vector<SceneObject*> battleObjects;
    std::vector<ErrorDialog> errorDialogs;
    int qualityChanges = 0;
    int restarts = 0;

private:
    /// Its address names an interface, even one that is only declared.
    template <class Interface>
    static inline char key = 0;

    // The default argument is evaluated where Get is called, so it holds the name of the getter,
    // AudioManager for example, without each getter passing it.
    template <class Interface>
    Interface& Get(std::source_location getter = std::source_location::current()) const {
        return *static_cast<Interface*>(Require(&key<Interface>, getter.function_name()));
    }
    void* Require(const void* interface, const char* getter) const;

    IAnalytics& Analytics() override { return Get<IAnalytics>(); }
    IAudioManager& AudioManager() override { return Get<IAudioManager>(); }
    IBattleNavigation& BattleNavigation() override { return Get<IBattleNavigation>(); }
    IBattleTracker& BattleTracker() override { return Get<IBattleTracker>(); }
    IBattleUI& BattleUI() override { return Get<IBattleUI>(); }
    IBundlesManager& BundlesManager() override { return Get<IBundlesManager>(); }
    ICameraController& CameraController() override { return Get<ICameraController>(); }
    ICommonUI& CommonUI() override { return Get<ICommonUI>(); }
    IConfigManager& ConfigManager() override { return Get<IConfigManager>(); }
    ICrashReporting& CrashReporting() override { return Get<ICrashReporting>(); }
    IEventSystemControl& EventSystemControl() override { return Get<IEventSystemControl>(); }
    IFortManager& FortManager() override { return Get<IFortManager>(); }
    IInputSystem& InputSystem() override { return Get<IInputSystem>(); }
    IL10nManager& L10nManager() override { return Get<IL10nManager>(); }
    ILocalCacheManager& LocalCacheManager() override { return Get<ILocalCacheManager>(); }
    IMetaUI& MetaUI() override { return Get<IMetaUI>(); }
    IMobileNotifications& MobileNotifications() override { return Get<IMobileNotifications>(); }
    INotificationBus& NotificationBus() override { return Get<INotificationBus>(); }
    IProfileManager& ProfileManager() override { return Get<IProfileManager>(); }
    IScenario& Scenario() override { return Get<IScenario>(); }
    IServerAPIBattleBot& ServerAPIBattleBot() override { return Get<IServerAPIBattleBot>(); }
    IServerAPIClient& ServerAPIClient() override { return Get<IServerAPIClient>(); }
    IServerAPIValidator& ServerAPIValidator() override { return Get<IServerAPIValidator>(); }
    ISocialManager& SocialManager() override { return Get<ISocialManager>(); }
    ITutorialController& TutorialController() override { return Get<ITutorialController>(); }
    IUIManager& UIManager() override { return Get<IUIManager>(); }
    ISceneController* FindSceneController() override;

    const Data::BuildConfig& BuildConfig() override;
    uint64_t BuildNumber() override { return buildNumber; }
    bool HeadlessBuild() override { return headless; }
    GameMode CurrentGameMode() const override { return gameMode; }

    // The list does not own the object, so a test may follow the pointer only while the object
    // lives.
    void AddBattleObject(SceneObject& object) override { battleObjects.push_back(&object); }
    void ShowErrorMessage(const Object*, ErrorDialog dialog) override { errorDialogs.push_back(std::move(dialog)); }
    void SetQualityOptions(const QualityOptions&) override { ++qualityChanges; }
    void RestartApplication() override { ++restarts; }

    // Maps the address of `key<Interface>` to a service that the test owns.
    std::map<const void*, void*> installed;
};

}  // namespace Vorlen::Testing
