/*
 * Turns steps of the game into named events and hands them to the active trackers on the same
 * object. StartListening prepares the trackers, then subscribes to start-up, login and the
 * profile; the tutorial is added at the first login. Events go out through Send, many of them by
 * way of SendForPlayer, which puts the player's data in front. Install data takes a longer path:
 * it is stored in the local cache first and reported once the player is known.
 */
#include "services/AnalyticsManager/TamrelAnalyticsEventListener.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Interfaces/IUserConversionDataProvider.h"
#include "core/Services.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(TamrelAnalyticsEventListener);

namespace {

/// Where the install came from, kept until it has been reported.
struct InstallEvent {
    static constexpr std::string_view TypeName = "Vorlen.Analytics.TamrelAnalyticsEventListener+InstallEvent";

    // A reported event stays in the cache with this flag set, so that a later start finds it and
    // doesn't store the install anew.
    bool eventSent = false;
    UserConversionData conversionData;

    void Describe(Fields& fields) {
        fields.Add("eventSent", eventSent);
        fields.Add("conversionData", conversionData);
    }
};

EventParameters DeviceParameters() {
    // A desktop reports "other" as its platform, while "device" still carries the real name.
    // Elsewhere both hold the same name, here in lower case.
    const std::string platform = Device::Kind() == PlatformKind::Desktop ? "other" : ToLower(PlatformName());
    return {{"device", PlatformName()}, {"platform", platform}, {"app_version", Services::BuildNumber()}};
}

}  // namespace

void TamrelAnalyticsEventListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sendResourcesOnLogin", sendResourcesOnLogin);
}

void TamrelAnalyticsEventListener::StartListening(IUserConversionDataProvider* conversionDataProvider,
                                                  const AnalyticsSettings& settings, uint64_t cachedUserId) {
    Log::Info("TamrelAnalyticsEventListener started listening...");
    // This has to come before any event: Send passes over inactive trackers, and
    // SimpleGetEventTracker is inactive until Init gives it an address. Otherwise "game_launched"
    // below would be lost.
    for (IEventTracker* tracker : GetComponents<IEventTracker>()) tracker->Init(settings, cachedUserId);

    if (conversionDataProvider) {
        conversionDataProvider->OnConversionDataReceived.Add(this,
                                                             &TamrelAnalyticsEventListener::OnConversionDataReceived);
        // The data may have arrived before the subscription above, so it is also read directly.
        const auto data = conversionDataProvider->ConversionData();
        // An event that is already stored is left alone, whether sent or not; replacing it would
        // clear its eventSent flag.
        if (data && data->isFirstLaunch && !Services::LocalCacheManager().FileExists<InstallEvent>()) {
            Services::LocalCacheManager().Save(InstallEvent{false, *data}, true);
        }
    }
    ListenToStartUp();
    WhenProfileIsLoaded(this).Done(this, &TamrelAnalyticsEventListener::ListenToProfile);
    SendLoginStep("game_launched");
}

std::string TamrelAnalyticsEventListener::CleanId(const std::string& id) {
    // An empty id becomes "null", and "a/b" becomes "a_b".
    return id.empty() ? "null" : ReplaceAll(id, "/", "_");
}

void TamrelAnalyticsEventListener::Send(const std::string& eventType, const EventParameters& parameters) {
    for (IEventTracker* tracker : GetComponents<IEventTracker>()) {
        if (tracker->IsActive()) tracker->TrackCustomEvent(eventType, parameters);
    }
}

void TamrelAnalyticsEventListener::SendForPlayer(const std::string& eventType, const EventParameters& parameters) {
    // Before the login, the player comes from the local cache. If there is none, a default player
    // with session "0" stands in, so that the earliest steps can be sent as well. The level is 0
    // in both cases.
    const PlayerInfo player =
        userLoggedIn ? Services::ProfileManager().PlayerInfo().Value()
                     : Services::LocalCacheManager().TryLoad<PlayerInfo>().value_or(PlayerInfo{.sessionId = "0"});
    const uint32_t level = userLoggedIn ? Services::ProfileManager().PlayerLevel().Value() : 0;
    EventParameters all = {{"user_id", player.id}, {"user_lvl", level}, {"session_id", player.sessionId}};
    // The event's own parameters follow the common ones: SendNamed gives user_id, user_lvl,
    // session_id and then event_name.
    all.insert(all.end(), parameters.begin(), parameters.end());
    Send(eventType, all);
}

void TamrelAnalyticsEventListener::SendNamed(const std::string& eventType, const std::string& eventName) {
    SendForPlayer(eventType, {{"event_name", eventName}});
}

void TamrelAnalyticsEventListener::SendLoginStep(const std::string& step) {
    SendForPlayer("login_step", {{"event_name", step}, {"app_version", Services::BuildNumber()}});
}

void TamrelAnalyticsEventListener::ListenToStartUp() {
    // Builds a handler that sends one fixed step. It keeps only the pointer to the name, so the
    // name must outlive the subscription, as a string literal does.
    const auto step = [this](const char* name) { return [this, name] { SendLoginStep(name); }; };
    Services::BundlesManager().OnBundlesUpdateStarted.Add(this, step("bundles_update_started"));
    Services::BundlesManager().OnBundlesUpdateFinished.Add(this, step("bundles_update_finished"));
    ICommonUI::OnTermsOfServiceAccepted.Add(this, step("terms_of_service_accepted"));
    // The same question has two meanings: with a loaded profile a working connection was lost,
    // without one the game didn't get that far.
    ICommonUI::OnRetryConnectionQuestionShown.Add(
        this, [this] { SendLoginStep(Services::ProfileManager().IsLoaded() ? "disconnected" : "connection_failed"); });
    Services::SocialManager().OnFirstAuthAttempted.Add(this, step("first_auth_started"));
    Services::SocialManager().OnAuthenticatedSuccessfully.Add(
        this, [this](AccountType type) { SendLoginStep(Format("authenticated_to_{0}", type)); });
    ServerProfileAPI().OnUserLogin.Add(this, &TamrelAnalyticsEventListener::OnUserLogin);

    // The subscription is stored so that the handler can cancel it. The step is sent the first
    // time the main menu is on top, and not when the player comes back to it.
    untilMainMenuShown = Services::UIManager().OnStackChanged.Add(this, [this] {
        const UI::WindowType* top = Services::UIManager().GetActiveWindowType();
        if (!top || top->name != "MainMenu") return;
        untilMainMenuShown.Cancel();
        SendLoginStep("main_menu_shown");
    });
}

void TamrelAnalyticsEventListener::OnUserLogin(const PlayerInfo& playerInfo) {
    // The exchange returns the old value, so the tutorial handlers are added at the first login
    // only. Adding them at each login would send a tutorial step several times. From here on
    // SendForPlayer reads the profile instead of the cache.
    if (!std::exchange(userLoggedIn, true)) ListenToTutorial();

    IProfileManager& profile = Services::ProfileManager();
    const PvpRating& rating = profile.PvPSummary().Value().userRating;
    // This event goes straight to Send, so the player's id, level and session have to be listed
    // here.
    EventParameters parameters = DeviceParameters();
    parameters.insert(parameters.end(), {
                                            {"user_lvl", profile.PlayerLevel().Value()},
                                            {"user_id", playerInfo.id},
                                            {"session_id", playerInfo.sessionId},
                                            {"user_rating_attack", rating.attack},
                                            {"user_rating_defense", rating.defense},
                                            {"user_rating_total", rating.total},
                                            {"user_rating_best", rating.best},
                                        });
    // Each configured resource adds one parameter, with its id as the key and the player's amount
    // as the value.
    for (const LinkToResource& resource : sendResourcesOnLogin) {
        parameters.emplace_back(IdOf(resource), profile.GetResource(resource).Value());
    }
    Send("login", parameters);
    // Every login tries this, which also picks up an install event that an earlier run stored but
    // didn't report.
    TrySendInstallEvent(playerInfo);
}

void TamrelAnalyticsEventListener::ListenToTutorial() {
    ITutorialController& tutorial = Services::TutorialController();
    tutorial.OnStepCompleted.Add(this, [this](const std::string& chain, const std::string& step) {
        // Chain "intro" with step "3" gives "completed_chain_intro_step_3"; a whole chain, below,
        // has no step part.
        SendNamed("tutorial_step", "completed_chain_" + chain + "_step_" + step);
    });
    tutorial.OnChainSkipped.Add(
        this, [this](const std::string& chain) { SendNamed("tutorial_step", "skipped_chain_" + chain); });
    tutorial.OnChainCompleted.Add(
        this, [this](const std::string& chain) { SendNamed("tutorial_step", "completed_chain_" + chain); });
}

void TamrelAnalyticsEventListener::OnConversionDataReceived(const UserConversionData& data) {
    if (!data.isFirstLaunch) return;
    // Stored before the wait for the profile, so that the data isn't lost if the game ends first;
    // a later login then reports it.
    Services::LocalCacheManager().Save(InstallEvent{false, data}, true);
    // Needed for data that arrives after the login, when OnUserLogin has already looked and may
    // have found nothing stored.
    WhenProfileIsLoaded(this).Done(this,
                                   [this] { TrySendInstallEvent(Services::ProfileManager().PlayerInfo().Value()); });
}

void TamrelAnalyticsEventListener::TrySendInstallEvent(const PlayerInfo& playerInfo) {
    const auto install = Services::LocalCacheManager().TryLoad<InstallEvent>();
    // Both the login and newly received data lead here, in either order. Whichever comes too early
    // finds nothing stored, and whichever comes second finds the event already sent.
    if (!install || install->eventSent) return;
    const UserConversionData& data = install->conversionData;
    Log::Info("Trying to send install event: {0}", ToJson(data).Compact());

    if (data.isFirstLaunch) {
        EventParameters parameters = DeviceParameters();
        parameters.emplace_back("user_id", playerInfo.id);
        // An empty source is sent as "organic", so this parameter is never empty, unlike the
        // details below, which are left out when they have no text.
        parameters.emplace_back("source", data.source.empty() ? "organic" : data.source);
        const EventParameters details = {
            {"campaign", data.campaign}, {"cat1", data.cat1}, {"cat2", data.cat2}, {"cost", data.cost}};
        for (const EventParameter& detail : details) {
            if (!detail.value.empty()) parameters.push_back(detail);
        }
        Send("installs", parameters);
    }
    // Marks the event as soon as the trackers have been given it, without waiting for an answer;
    // repeating a failed request is left to them. Without this the next login would report the
    // install again.
    Services::LocalCacheManager().Save(InstallEvent{true, data}, true);
}

}  // namespace Vorlen::Platform
