/*
 * Keeps handles to the game's services in one component and gives the services out as references
 * through IRoot. Battle and meta accessors are checked against the current game mode, and
 * NotifyAboutNewGameMode drops such services as the battle UI or the fort manager when their mode
 * is not the new one. A reference to one of those must not be held across a mode change; asking
 * the accessor again fills the empty handle from the factory.
 */
#pragma once

#include "app/Root/SceneLoader.h"
#include "core/Factory/Factory.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildConfig.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/QualityOptions.h"

namespace Vorlen::App {

class ScenarioBase;

/// The first scene's one lasting object. It starts the services that its build needs, makes the others on first use,
/// drops those of a game mode that has ended, and runs the scenario that sits beside it.
class Root final : public Component, public IRoot {
public:
    /// Throws when there is none.
    static Root& Instance();

    ~Root() override;

    void RunScenario(ScenarioBase& newScenario);
    void LoadScene(SceneLoader::Directive directive);
    /// Drops the services that don't belong to the mode, even when it is the current one.
    void NotifyAboutNewGameMode(GameMode newGameMode);

    IAnalytics& Analytics() override;
    IAudioManager& AudioManager() override;
    IBattleNavigation& BattleNavigation() override;
    IBattleTracker& BattleTracker() override;
    IBattleUI& BattleUI() override;
    IBundlesManager& BundlesManager() override;
    ICameraController& CameraController() override;
    // Which object this is depends on the mode: the battle UI in battle, the meta UI in meta, a
    // separate one otherwise. Ask again after a mode change.
    ICommonUI& CommonUI() override;
    IConfigManager& ConfigManager() override;
    ICrashReporting& CrashReporting() override;
    IEventSystemControl& EventSystemControl() override;
    IFortManager& FortManager() override;
    IInputSystem& InputSystem() override;
    IL10nManager& L10nManager() override;
    ILocalCacheManager& LocalCacheManager() override;
    IMetaUI& MetaUI() override;
    IMobileNotifications& MobileNotifications() override;
    INotificationBus& NotificationBus() override;
    IProfileManager& ProfileManager() override;
    IServerAPIBattleBot& ServerAPIBattleBot() override;
    IServerAPIClient& ServerAPIClient() override;
    IServerAPIValidator& ServerAPIValidator() override;
    ISocialManager& SocialManager() override;
    // Two calls can return different objects, because the first controller may give way to a
    // replacement.
    ITutorialController& TutorialController() override;
    IUIManager& UIManager() override;
    IScenario& Scenario() override;
    // Null while there is no scene loader, or while the loader has no controller to give, so check
    // the result.
    ISceneController* FindSceneController() override;

    /// VORLEN_STORAGE_URL in the environment takes the place of its content storage.
    const Data::BuildConfig& BuildConfig() override;
    uint64_t BuildNumber() override;
    bool HeadlessBuild() override;
    GameMode CurrentGameMode() const override;

    // The object is destroyed on the next change to a mode other than battle, so nothing may need
    // it after that.
    void AddBattleObject(SceneObject& object) override;
    void ShowErrorMessage(const Object* owner, ErrorDialog dialog) override;
    void SetQualityOptions(const QualityOptions& options) override;
    void RestartApplication() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void InitScreen();
    void InitPlayableClient();
    void InitModulesDependantOnBunldes();
    void Restart();

    template <class Interface>
    Interface& Get(Handle<Interface>& field, Factory::Service service);
    // Only logs a mismatch; the accessor that called it goes on and returns the service.
    void GameModeCheck(GameMode moduleGameMode) const;
    void DropBattleServices();
    void DropMetaServices();

    // Source of the services that Get makes. While it is null, Get can serve only the handles that
    // are already filled.
    Handle<Factory> factory;
    std::shared_ptr<const Data::BuildConfig> cachedBuildConfig;
    Handle<SceneLoader> sceneLoader;
    Handle<ScenarioBase> scenario;
    GameMode currentGameMode{};
    std::vector<Handle<SceneObject>> additionalBattleObjects;
    bool initialized = false;

    Handle<IAnalytics> analytics;
    Handle<IAudioManager> audioManager;
    Handle<IBattleNavigation> battleNavigation;
    Handle<IBattleTracker> battleTracker;
    Handle<IBattleUI> battleUI;
    Handle<IBundlesManager> bundlesManager;
    Handle<ICameraController> cameraController;
    // Filled only when CommonUI is asked for outside battle and meta.
    Handle<ICommonUI> commonUI;
    Handle<IConfigManager> configManager;
    Handle<ICrashReporting> crashReporting;
    Handle<IEventSystemControl> eventSystemControl;
    Handle<IFortManager> fortManager;
    Handle<IInputSystem> inputSystem;
    Handle<IL10nManager> l10nManager;
    Handle<ILocalCacheManager> localCacheManager;
    Handle<IMetaUI> metaUI;
    Handle<IMobileNotifications> mobileNotifications;
    Handle<INotificationBus> notificationBus;
    Handle<IProfileManager> profileManager;
    Handle<IServerAPIBattleBot> serverAPIBattleBot;
    Handle<IServerAPIClient> serverAPIClient;
    Handle<IServerAPIValidator> serverAPIValidator;
    Handle<ISocialManager> socialManager;
    Handle<ITutorialController> tutorialController;
    Handle<IUIManager> uiManager;
    // Goes with the scene rather than with one mode, so both drop methods clear it.
    Handle<ISceneController> sceneController;
};

}  // namespace Vorlen::App
