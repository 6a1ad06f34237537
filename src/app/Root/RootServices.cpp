/*
 * Makes services on demand and throws them away when the game mode changes. An accessor goes
 * through Get, which fills an empty handle from the factory and then keeps using it; those tied to
 * battle or meta first pass GameModeCheck. NotifyAboutNewGameMode empties the handles that don't
 * fit the new mode, so later calls make new objects. The current mode also decides which UI
 * CommonUI stands for.
 */
#include "app/Root/Root.h"
#include "core/Interfaces/IAnalytics.h"
#include "core/Interfaces/IAudioManager.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ICrashReporting.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IInputSystem.h"
#include "core/Interfaces/IL10nManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IMobileNotifications.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Interfaces/IServerAPIBattleBot.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/IServerAPIValidator.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Interfaces/IUIManager.h"

namespace Vorlen::App {

namespace {

using Service = Factory::Service;

// Ends the service and empties the handle, which is what makes the next Get ask the factory again.
// An empty handle is left alone, so dropping twice does no harm.
template <class Interface>
void DropService(Handle<Interface>& field) {
    if (field) field->Die();
    field = nullptr;
}

}  // namespace

// The factory is asked only while the handle is empty, so repeated calls give the same object
// until it is dropped. Without a factory, or when the factory returns null, this throws; the
// handle stays empty and the next call tries again.
template <class Interface>
Interface& Root::Get(Handle<Interface>& field, Service service) {
    if (!field && factory) field = factory->Get<Interface>(service);
    if (!field) throw std::runtime_error(Format("The factory can't make the service '{0}'", service));
    return *field;
}

// clang-format off
IAnalytics& Root::Analytics() { return Get(analytics, Service::analytics); }
IAudioManager& Root::AudioManager() { return Get(audioManager, Service::audioManager); }
IBundlesManager& Root::BundlesManager() { return Get(bundlesManager, Service::bundlesManager); }
ICameraController& Root::CameraController() { return Get(cameraController, Service::cameraController); }
IConfigManager& Root::ConfigManager() { return Get(configManager, Service::configManager); }
ICrashReporting& Root::CrashReporting() { return Get(crashReporting, Service::crashReporting); }
IEventSystemControl& Root::EventSystemControl() { return Get(eventSystemControl, Service::eventSystemControl); }
IInputSystem& Root::InputSystem() { return Get(inputSystem, Service::inputSystem); }
IL10nManager& Root::L10nManager() { return Get(l10nManager, Service::l10nManager); }
ILocalCacheManager& Root::LocalCacheManager() { return Get(localCacheManager, Service::localCacheManager); }
IMobileNotifications& Root::MobileNotifications() { return Get(mobileNotifications, Service::mobileNotifications); }
INotificationBus& Root::NotificationBus() { return Get(notificationBus, Service::notificationBus); }
IProfileManager& Root::ProfileManager() { return Get(profileManager, Service::profileManager); }
IServerAPIBattleBot& Root::ServerAPIBattleBot() { return Get(serverAPIBattleBot, Service::serverAPIBattleBot); }
IServerAPIClient& Root::ServerAPIClient() { return Get(serverAPIClient, Service::serverAPIClient); }
IServerAPIValidator& Root::ServerAPIValidator() { return Get(serverAPIValidator, Service::serverAPIValidator); }
ISocialManager& Root::SocialManager() { return Get(socialManager, Service::socialManager); }
IUIManager& Root::UIManager() { return Get(uiManager, Service::uiManager); }
// clang-format on

IBattleNavigation& Root::BattleNavigation() {
    GameModeCheck(GameMode::Battle);
    return Get(battleNavigation, Service::battleNavigation);
}

IBattleTracker& Root::BattleTracker() {
    GameModeCheck(GameMode::Battle);
    return Get(battleTracker, Service::battleTracker);
}

IBattleUI& Root::BattleUI() {
    GameModeCheck(GameMode::Battle);
    return Get(battleUI, Service::battleUI);
}

IFortManager& Root::FortManager() {
    GameModeCheck(GameMode::Meta);
    return Get(fortManager, Service::fortManager);
}

IMetaUI& Root::MetaUI() {
    GameModeCheck(GameMode::Meta);
    return Get(metaUI, Service::metaUI);
}

ICommonUI& Root::CommonUI() {
    // Goes through the mode's own accessor, so the common UI and the battle or meta UI are one
    // object and are dropped together.
    if (currentGameMode == GameMode::Battle) return BattleUI();
    if (currentGameMode == GameMode::Meta) return MetaUI();
    return Get(commonUI, Service::commonUI);
}

ITutorialController& Root::TutorialController() {
    if (!tutorialController) {
        // The local reference belongs to the first controller. It is used for both the
        // subscription and the immediate check below, while the field may already point to the
        // replacement.
        auto& replacementReady = Get(tutorialController, Service::tutorialController).ModuleReplacementReady();
        const auto replace = [this](bool ready) {
            if (ready) tutorialController = &tutorialController->GetReplacementModuleAndDie();
        };
        // A replacement that was ready before the subscription would raise no change, so the
        // current value is also tried by hand.
        replacementReady.OnValueChanged.Add(this, replace);
        replace(replacementReady.Value());
    }
    // Read from the field and not from Get's result, because the replacement may have taken the
    // first controller's place by now.
    return *tutorialController;
}

ISceneController* Root::FindSceneController() {
    // A null answer is not remembered: the loader is asked again on each call until it has a
    // controller.
    if (!sceneController && sceneLoader) sceneController = sceneLoader->GetCurrentSceneController();
    return sceneController.Get();
}

GameMode Root::CurrentGameMode() const {
    // Callers that still hold a Root that is no longer alive get the neutral mode instead of its
    // last one.
    return IsAlive() ? currentGameMode : GameMode::Common;
}

void Root::GameModeCheck(GameMode moduleGameMode) const {
    // The test battle mode lets battle and meta services be used in any game mode without a log
    // entry.
    if (moduleGameMode == currentGameMode || Services::TestBattleMode()) return;
    Log::Error("Module from {0} mode can't be used in {1} mode!", moduleGameMode, currentGameMode);
}

void Root::NotifyAboutNewGameMode(GameMode newGameMode) {
    // Common matches neither test, so it drops both sets. A change from battle to battle drops
    // only the meta set and keeps the battle UI and tracker, unless Common comes in between, as it
    // does in ScenarioBase::OpenScene.
    if (newGameMode != GameMode::Battle) DropBattleServices();
    if (newGameMode != GameMode::Meta) DropMetaServices();
    currentGameMode = newGameMode;
    // Told last, when the old services are gone and CurrentGameMode already gives the new mode.
    UIManager().NotifyAboutNewGameMode(newGameMode);
}

void Root::AddBattleObject(SceneObject& object) {
    additionalBattleObjects.emplace_back(&object);
}

void Root::DropBattleServices() {
    DropService(battleUI);
    DropService(battleTracker);
    DropService(sceneController);
    // The list is emptied before the loop, so an object added while these are being destroyed goes
    // into the new list and can't disturb the iteration.
    for (const Handle<SceneObject>& each : std::exchange(additionalBattleObjects, {})) {
        if (each) each->Destroy();
    }
}

void Root::DropMetaServices() {
    DropService(metaUI);
    DropService(fortManager);
    DropService(sceneController);
}

}  // namespace Vorlen::App
