/*
 * Brings up the program's services and takes them down for a restart. OnCreate installs the root
 * behind Services, starts what needs no content, and leaves the rest to follow once the bundles
 * are ready. OnStart runs the scenario on the same object without waiting for the bundles. The
 * build type picks the branch: bot and validator builds go without screen, audio and profile.
 * Restart destroys the scene and the root, then loads the main scene.
 */
#include "app/Root/Root.h"

#include "app/Root/DeviceWipe.h"
#include "app/Root/Scenarios/ScenarioBase.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IAnalytics.h"
#include "core/Interfaces/IAudioManager.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ICrashReporting.h"
#include "core/Interfaces/IInputSystem.h"
#include "core/Interfaces/IL10nManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMobileNotifications.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIBattleBot.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/IServerAPIValidator.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Interfaces/IUserConversionDataProvider.h"
#include "core/Timers/Timers.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace Vorlen::App {

VORLEN_COMPONENT(Root);

namespace {

Root* instance = nullptr;

void StartAttribution(const PlayerInfo& playerInfo) {
    IUserConversionDataProvider* const provider = Services::Analytics().GetConversionDataProvider();
    if (!provider) return Log::Error("IUserConversionDataProvider not found!");
    provider->Init(playerInfo);
}

}  // namespace

Root& Root::Instance() {
    // A root that is being destroyed counts as none.
    if (!instance || !instance->IsAlive()) throw std::logic_error("There is no root");
    return *instance;
}

/// Not in `OnDestroy`: the services under the root are told after it, and may still unsubscribe from each other.
Root::~Root() {
    // A root that goes after another has taken its place must not uninstall the newer one.
    if (instance != this) return;
    instance = nullptr;
    Services::Install(nullptr);
}

void Root::OnCreate() {
    instance = this;
    // Installed before the services are set up, as their own setup may look for others through
    // Services.
    Services::Install(this);
    GetObject().AddComponent<Timers>();
    GetObject().KeepAcrossScenes();
    factory = GetComponent<Factory>();
    if (!factory) Log::Error("Factory was not found at: {0}", GetObject().Name());

    if (!HeadlessBuild()) InitScreen();
    sceneLoader = SceneObject::Create("[Vorlen.App.SceneLoader]", &GetObject())->AddComponent<SceneLoader>();

    const BuildType buildType = BuildConfig().deploy.buildType;
    if (buildType == BuildType::BattleBot) ServerAPIBattleBot().Init(BuildNumber());
    // May come before the bundles manager's setup, because the validator waits for the content by
    // itself.
    if (buildType == BuildType::Validator) ServerAPIValidator().Init();
    if (buildType == BuildType::PlayableClient) InitPlayableClient();

    // Headless builds pass no UI, as nobody is there to answer a question.
    BundlesManager().Init(BuildNumber(), BuildConfig().bundles, HeadlessBuild() ? nullptr : &CommonUI());
    const auto startWhenReady = [this](bool ready) {
        if (ready) InitModulesDependantOnBunldes();
    };
    BundlesManager().ReadyState().OnValueChanged.Add(this, startWhenReady);
    // Bundles that were ready before the subscription raise no change, so the present value is
    // handed over by hand.
    startWhenReady(BundlesManager().ReadyState().Value());
    // Stays false when something above throws, and OnStart then runs no scenario.
    initialized = true;
}

void Root::InitScreen() {
    CrashReporting().Init();
    Analytics().Init(BuildConfig().analytics, LocalCacheManager());
    // The bundles are added later, in InitModulesDependantOnBunldes, so until then it has to do
    // with the local cache.
    L10nManager().Init(LocalCacheManager());
    UIManager().Init(EventSystemControl());
    CommonUI().ShowLoadingScreen();
}

void Root::InitPlayableClient() {
    // The default covers a device with nothing saved. SetQualityOptions saves what it applies, so
    // the next start finds it.
    SetQualityOptions(LocalCacheManager().TryLoad<QualityOptions>().value_or(QualityOptions::Default()));
    SocialManager().Init(CommonUI(), ServerAPIClient(), LocalCacheManager());
    ServerAPIClient().Init(SocialManager(), BuildNumber());
    UIManager().ListenToServer(ServerAPIClient());
    MobileNotifications().Init(L10nManager(), LocalCacheManager());
    InputSystem().Init(CameraController().GetControlHandler(), EventSystemControl(), UIManager());
}

void Root::InitModulesDependantOnBunldes() {
    // Comes first, and for headless builds too: the profile manager below takes it, and the
    // validator's checks read from it.
    ConfigManager().Init(BundlesManager());
    if (HeadlessBuild()) return;

    AudioManager().Init(BundlesManager(), LocalCacheManager());
    // Added before Init, so that a profile loaded during Init is not missed.
    ProfileManager().OnProfileLoaded.Add(this, &StartAttribution);
    ProfileManager().Init(BundlesManager(), LocalCacheManager(), NotificationBus(), ServerAPIClient(), ConfigManager(),
                          MobileNotifications());
    // Added after Init, so that a change raised within Init would not wipe the device.
    ProfileManager().OnLocalUserChanged.Add(this, &ClearPlayerPreferencesAndCache);
    L10nManager().SetBundlesManager(BundlesManager());
}

void Root::OnStart() {
    auto* const found = GetComponent<ScenarioBase>();
    if (initialized && found) RunScenario(*found);
}

void Root::RunScenario(ScenarioBase& newScenario) {
    // Set before Run, since the scenario's own code may ask for Services::Scenario().
    scenario = &newScenario;
    newScenario.Run();
}

IScenario& Root::Scenario() {
    // Valid only after RunScenario has set the pointer.
    return *scenario;
}

void Root::LoadScene(SceneLoader::Directive directive) {
    sceneLoader->Load(std::move(directive));
}

const BuildConfig& Root::BuildConfig() {
    // Read once and kept, so a later change of the environment variable has no effect.
    if (cachedBuildConfig) return *cachedBuildConfig;
    const auto builtIn = Resources::Load<Data::BuildConfig>("CurrentBuild");
    if (!builtIn) throw std::runtime_error("There is no build configuration 'CurrentBuild'");

    // Changed on a copy, so that the loaded resource stays as it was built.
    const auto config = std::make_shared<Data::BuildConfig>(*builtIn);
    // A variable that is set but empty counts as not set.
    if (const char* const storageUrl = std::getenv("VORLEN_STORAGE_URL"); storageUrl && *storageUrl) {
        config->bundles.bundlesStorageUrl = storageUrl;
        config->bundles.useStreamingAssetsFolder = false;
    }
    cachedBuildConfig = config;
    return *config;
}

uint64_t Root::BuildNumber() {
    return BuildConfig().deploy.buildNumber;
}

bool Root::HeadlessBuild() {
    const BuildType buildType = BuildConfig().deploy.buildType;
    // The replay program counts too, as it has the validator's build type.
    return buildType == BuildType::BattleBot || buildType == BuildType::Validator;
}

void Root::ShowErrorMessage(const Object* owner, ErrorDialog dialog) {
    // An empty key stays empty and is not looked up.
    const auto text = [this](const std::string& key) { return key.empty() ? key : L10nManager().GetText(key); };
    UIManager()
        .ShowErrorMessage(dialog.type, text(dialog.messageKey), text(dialog.buttonActionTextKey),
                          text(dialog.processTextKey), text(dialog.cancelButtonTextKey))
        .Done(owner, [dialog](bool actionChosen) {
            // The dialog is captured by value, as the answer comes later. The action handler is
            // called unchecked and has to be set, while the cancel handler may be empty. Only the
            // cancel path hides the message here.
            if (actionChosen) return dialog.actionButtonHandler();
            Services::UIManager().HideErrorMessage(dialog.type);
            if (dialog.cancelButtonHandler) dialog.cancelButtonHandler();
        });
}

void Root::SetQualityOptions(const QualityOptions& options) {
    Screen::SetTargetFrameRate(options.FPS());
    if (Screen::QualityLevel() != options.qualitylevel) Screen::SetQualityLevel(options.qualitylevel);
    LocalCacheManager().Save(options, true);
}

void Root::RestartApplication() {
    // Put off by a frame, because the caller may belong to an object that Restart destroys.
    Timers::Instance().WaitOneFrame().Done(this, &Root::Restart);
}

void Root::Restart() {
    // The open scene goes too, and first, so that nothing is left to ask for a service in the rest of this frame.
    World& world = World::Current();
    // Copied, as each destruction changes the world's own list. A handle turns empty if its object
    // went along with an earlier one.
    const std::vector<Handle<SceneObject>> topObjects(world.TopObjects().begin(), world.TopObjects().end());
    for (const Handle<SceneObject>& top : topObjects) {
        if (top && top != &GetObject()) top->DestroyNow();
    }
    // The root itself goes here, so nothing below may touch a member.
    GetObject().DestroyNow();

    // The services are gone by now, so listeners can't ask for one.
    Services::OnRestartApplication().Raise();
    world.LoadScene(EnumName(SceneLoader::BuiltInScene::Main));
    // The pause is kept outside the root and would otherwise outlive the restart.
    TimeManager::SetPause(false);
}

}  // namespace Vorlen::App
