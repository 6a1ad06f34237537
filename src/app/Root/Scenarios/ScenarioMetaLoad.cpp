/*
 * Takes the game from its start to the first window the player can use. Each step starts the next
 * when it succeeds: bundles, server address, connection, profile, terms of service, tutorial
 * intro, and then either the tutorial's battle or the fort. A failed download asks the player
 * before it is repeated, while a failed address request is first repeated silently a few times.
 * Once the fort is open, a pending level-up is shown before the first window is chosen from the
 * tutorial's state and the waiting rewards.
 */
#include "app/Root/Scenarios/ScenarioMetaLoad.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/BuildConfig.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "engine/device/Device.h"
#include "engine/device/HttpRequest.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ScenarioMetaLoad);

namespace {

constexpr float SilentRetrySeconds = 1;
constexpr std::chrono::seconds AddressTimeout{15};

const char* GetBundleErrorMessage() {
    const bool offline = Device::InternetReachability() == Reachability::NotReachable;
    return offline ? "#no_internet_connection" : "#bundles_download_error";
}

IPromise<ServerAddress> BuiltInServerAddress() {
    if (const auto address = Resources::Load<ServerAddress>("ServerAddress")) {
        return Deferred<ServerAddress>::Resolved(*address);
    }
    return Deferred<ServerAddress>::Rejected(
        "Server address config not found. Should be here: <b>Assets/Resources/ServerAddress</b>");
}

// Settles the result exactly once, whichever way the request ended, since the retry logic in
// TryFetchServerAddress hangs on it.
void ReadServerAddress(const HttpRequest& request, const std::string& location, const Deferred<ServerAddress>& result) {
    if (request.IsNetworkError() || request.IsHttpError()) {
        Log::Error("Cannot fetch server address from: {0}. Response code: {1}", location, request.StatusCode());
        result.Reject(std::runtime_error(request.Error()));
        return;
    }
    std::optional<ServerAddress> address;
    // A document that can't be read becomes a rejection, and so leads to the same retries as a
    // failed request.
    try {
        address = ServerAddress::FromDocument(request.Body(), location);
    } catch (const std::exception&) {
        result.Reject(std::current_exception());
        return;
    }
    // Stands outside the try block, so that an exception from whoever waits for the address isn't
    // taken for a bad document.
    result.Resolve(*address);
}

void TryShowRewards() {
    IMetaUI& ui = Services::MetaUI();
    const bool dailyReward = Services::ProfileManager().DailyRewardsInfo().canClaim;
    const bool seasonReward = Services::ProfileManager().PvPSummary().Value().rewardAvailable;
    // With both rewards waiting, the season's result is stacked beneath the daily rewards, so that
    // neither is passed over.
    if (dailyReward && seasonReward) return ui.StackMainMenu().StackSeasonResult().ShowDailyRewards();
    if (dailyReward) return ui.StackMainMenu().ShowDailyRewards();
    if (seasonReward) return ui.StackMainMenu().ShowSeasonResult();
    ui.ShowMainMenu();
}

void ShowFirstWindow() {
    using ChainOrigin = TutorialConfig::ChainOrigin;
    const ITutorialController& tutorial = Services::TutorialController();
    const auto* const chain = tutorial.IsTutorialCompleted() ? nullptr : tutorial.NextUnfullfilledChainConfig();
    IMetaUI& ui = Services::MetaUI();

    // Rewards appear when the tutorial is completed, has no chain left, or its next chain starts
    // in the main menu and allows them. A main menu chain that doesn't allow them falls through to
    // the last branch and gets the bare menu.
    if (!chain || (chain->origin == ChainOrigin::MainMenu && chain->allowDailyRewards)) {
        TryShowRewards();
    } else if (chain->origin == ChainOrigin::CampaignWindow) {
        ui.StackMainMenu().ShowCampaignWindow();
    } else if (chain->origin == ChainOrigin::FortManager) {
        ui.StackMainMenu().ShowFortEditor();
    } else if (chain->origin == ChainOrigin::ArenaWindow) {
        ui.StackMainMenu().ShowArena();
    } else {
        ui.ShowMainMenu();
    }
}

IPromise<> ShowNewLevel(const std::vector<Drop>& drops) {
    // Reads the level at the moment of the call, so it must run after the profile's level has
    // risen. Without a PlayerLevels config the window gets an empty loot box link.
    const uint32_t level = Services::ProfileManager().PlayerLevel().Value();
    const auto levels = Services::BundlesManager().GetByType<PlayerLevels>();
    return Services::MetaUI().ShowNewLevelWindow(drops, level,
                                                 levels ? levels->GetLevel(level).rewardLootBox : LinkToLootBox());
}

}  // namespace

void ScenarioMetaLoad::Run() {
    ScenarioClientBase::Run();
    Services::CommonUI().ShowLoadingScreen();
    DowloadBundles();
}

void ScenarioMetaLoad::DowloadBundles() {
    Services::BundlesManager()
        .DownloadBundles()
        .Done(this, &ScenarioMetaLoad::TryFetchServerAddress)
        .Fail(this, [this] { AskToRetry(&ScenarioMetaLoad::DowloadBundles); });
}

// Takes the step as a member pointer, so that the download and the address request share one
// question. The answer itself isn't looked at: once the question is settled, the step runs again.
void ScenarioMetaLoad::AskToRetry(void (ScenarioMetaLoad::*step)()) {
    Services::CommonUI().ShowRetryConnectionQuestion(false, GetBundleErrorMessage()).Done(this, [this, step] {
        Services::CommonUI().HideConnectionErrorMessage();
        (this->*step)();
    });
}

void ScenarioMetaLoad::TryFetchServerAddress() {
    const auto connect = [this](const ServerAddress& address) {
        Log::Info("Server address: {0}", address);
        Services::CommonUI().HideLoadingScreen();
        Services::ServerAPIClient().Run(address);
        // From here on a lost connection is the concern of ServerEventsHandler, which Run has
        // already subscribed. This chain just waits for the profile, however many connections that
        // takes.
        Timers::Instance()
            .WaitForTrue(this, [] { return Services::ProfileManager().IsLoaded(); })
            .Done(this, &ScenarioMetaLoad::OnProfileLoaded);
    };
    const auto retry = [this] {
        // The counter is compared before it grows. With a limit of 5, the first five failures find
        // 0 to 4 and each lead to a new attempt after a second; the sixth finds 5 and asks the
        // player. The reset then gives the player's retry another five silent attempts.
        if (silentReconnectCounter++ < silentReconnectionsMaxCount) {
            Timers::Instance().WaitUnscaled(SilentRetrySeconds).Done(this, &ScenarioMetaLoad::TryFetchServerAddress);
        } else {
            silentReconnectCounter = 0;
            AskToRetry(&ScenarioMetaLoad::TryFetchServerAddress);
        }
    };
    FetchServerAddress().Done(this, connect).Fail(this, retry);
}

IPromise<ServerAddress> ScenarioMetaLoad::FetchServerAddress() {
    const BundlesSettings& storage = Services::BuildConfig().bundles;
    if (storage.useStreamingAssetsFolder) return BuiltInServerAddress();

    // The build number is part of the path, so different builds can be sent to different servers.
    const std::string location = Format("{0}/{1}/server.json", storage.bundlesStorageUrl, Services::BuildNumber());
    Log::Info("Fetching server address from: {0}", location);
    const auto request =
        std::make_shared<HttpRequest>(HttpRequest::Get(location, ServerAddress::MaxDocumentBytes, AddressTimeout));
    const auto result = Deferred<ServerAddress>::GetFromPool();
    // Both callbacks hold the shared request, which has to outlive this function until Poll
    // reports that it is over. That covers failed requests too; ReadServerAddress tells them
    // apart.
    Timers::Instance().WaitForTrue(this, [request] { return request->Poll(); }).Done(this, [request, location, result] {
        ReadServerAddress(*request, location, result);
    });
    return result;
}

void ScenarioMetaLoad::OnProfileLoaded() {
    Services::TutorialController().Init();
    const auto showTerms = [] {
        const bool agreed = Services::LocalCacheManager().Load<TermsOfServiceState>().userAgreed;
        return agreed ? Deferred<>::Resolved() : Services::CommonUI().ShowTermsOfService();
    };
    const auto showIntro = [] {
        const bool wanted = Services::TutorialController().ShouldShowIntroWindow();
        return wanted ? Services::CommonUI().ShowTutorialIntro() : Deferred<>::Resolved();
    };
    // The intro is considered only after the terms are settled. If the tutorial's battle is then
    // on its way, the fort, the level-up and the first window are all skipped.
    showTerms().Then(this, showIntro).Done(this, [this] {
        if (TryLoadTutorialBattle(false)) return;
        GoMeta().Then(this, &ScenarioMetaLoad::TryUpPlayerLevel).Done(this, &ShowFirstWindow);
    });
}

IPromise<> ScenarioMetaLoad::TryUpPlayerLevel() {
    IProfileManager& profile = Services::ProfileManager();
    if (!profile.CanUpUserLevel()) return Deferred<>::Resolved();

    const auto over = Deferred<>::GetFromPool();
    const auto end = [over] { over.Resolve(); };
    // Remembers the level from before the request. The drops can arrive before the profile shows
    // the new level, and the window would then name the old one.
    const auto hasRisen = [before = profile.PlayerLevel().Value()] {
        return Services::ProfileManager().PlayerLevel().Value() > before;
    };
    // A failed request ends the wait as well, because OnProfileLoaded opens the first window only
    // after this promise.
    profile.UpUserLevel().Fail(this, end).Done(this, [this, hasRisen, end](const std::vector<Drop>& drops) {
        Timers::Instance()
            .WaitForTrue(this, hasRisen)
            .Then(this, [drops] { return ShowNewLevel(drops); })
            .Always(this, end);
    });
    return over;
}

}  // namespace Vorlen::App
