/*
 * Connects game events to the typed functions of the trackers on the same object. StartListening
 * sets the trackers up, subscribes to start-up and login events at once, and leaves the battle,
 * level and tutorial events until the profile is loaded. The handlers turn ids and enums into text
 * and pass them to Report. The first login is handled once and compares the running build with the
 * one saved on the device.
 */
#include "services/AnalyticsManager/ZuntEventsListener.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "engine/base/Strings.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(ZuntEventsListener);

namespace {

using Zunt = IZuntEventTracker;

/// The build that last logged in on this device.
struct ClientInfo {
    static constexpr std::string_view TypeName = "Vorlen.Analytics.ZuntEventsListener+ClientInfo";

    uint64_t buildNumber = 0;

    void Describe(Fields& fields) { fields.Add("buildNumber", buildNumber); }
};

// The switch has no default, so compilers can warn when a new account type lacks a case; a value
// outside the three still gives "unknown".
std::string GetAccountId(AccountType type) {
    switch (type) {
        case AccountType::Google:
            return "google_play";
        case AccountType::Apple:
            return "ios_play_games";
        case AccountType::Facebook:
            return "facebook";
    }
    return "unknown";
}

}  // namespace

void ZuntEventsListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainContentBundlesSizeMb", mainContentBundlesSizeMb);
    fields.Add("finalTutorialChain", finalTutorialChain);
    fields.Add("tutorialCompletedEventContent", tutorialCompletedEventContent);
    fields.Add("trackPlayerLevelUpFrequency", trackPlayerLevelUpFrequency);
    fields.Add("serverLoginSourceName", serverLoginSourceName);
}

void ZuntEventsListener::StartListening(IUserConversionDataProvider*, const AnalyticsSettings& settings,
                                        uint64_t cachedUserId) {
    Log::Info("ZuntEventsListener started listening...");
    // Set-up reaches inactive trackers too, since Init is what can make them active. It must come
    // before the first report, because Report skips a tracker that isn't active yet.
    for (Zunt* tracker : GetComponents<Zunt>()) tracker->Init(settings, cachedUserId);
    ListenToStartUp();
    WhenProfileIsLoaded(this).Done(this, &ZuntEventsListener::ListenToProfile);
    Report(&Zunt::TrackClientDevice);
}

void ZuntEventsListener::ListenToStartUp() {
    IBundlesManager& bundles = Services::BundlesManager();
    bundles.OnStorageValidated.Add(this,
                                   [this](bool updateRequired) { Report(&Zunt::TrackGameLaunch, updateRequired); });
    bundles.OnBundlesUpdateStarted.Add(this, [this](uint64_t size) {
        // The division drops the remainder. At a limit of 100, a download of exactly 100 MiB is
        // main_content, while one byte less counts as 99 and is content_update.
        const bool isMain = size / BytesPerMebibyte >= mainContentBundlesSizeMb;
        Report(&Zunt::TrackDownloadAction, "bundles", isMain ? "main_content" : "content_update");
    });

    Services::SocialManager().OnAuthAttempt.Add(this, [this](AccountType type, int32_t attempt) {
        Report(&Zunt::TrackLoginAttempt, GetAccountId(type), ToText(attempt));
    });
    Services::SocialManager().OnAuthFailed.Add(this, [this](AccountType type, int32_t attempt) {
        Report(&Zunt::TrackLoginFailure, GetAccountId(type), ToText(attempt));
    });

    IServerAPIClient& server = Services::ServerAPIClient();
    server.OnConnectionError.Add(this, [this](int32_t code, const std::string& message) {
        Report(&Zunt::TrackConnectionFailure, ToText(code), message);
    });
    // Server logins share the events of the social logins above; the source name in place of the
    // account type keeps them apart.
    server.OnLoginAttempt.Add(
        this, [this](int32_t attempt) { Report(&Zunt::TrackLoginAttempt, serverLoginSourceName, ToText(attempt)); });
    server.OnLoginAttemptFailed.Add(
        this, [this](int32_t attempt) { Report(&Zunt::TrackLoginFailure, serverLoginSourceName, ToText(attempt)); });
    // Kept so that OnFirstLogin can cancel it.
    untilFirstLogin = ServerProfileAPI().OnUserLogin.Add(this, &ZuntEventsListener::OnFirstLogin);
}

void ZuntEventsListener::ListenToProfile() {
    IProfileManager& profile = Services::ProfileManager();
    profile.OnUserLeveledUp.Add(this, [this](uint32_t level) {
        // At a frequency of 5, levels 5, 10 and 15 are reported and level 7 is not. A frequency of
        // 0 turns the event off, and testing it first avoids a division by zero.
        if (trackPlayerLevelUpFrequency == 0 || level % trackPlayerLevelUpFrequency != 0) return;
        Report(&Zunt::TrackLevelAchieved, level);
    });
    profile.Battle().OnBattleStarted.Add(this, [this](const BattleStartData& start) {
        Report(&Zunt::TrackBattleStart, ToText(start.battleId), EnumName(start.battleType));
    });
    profile.Battle().OnBattleFinished.Add(this, [this](const BattleTotalData& total) {
        // The result goes out in lower case, the battle type as the enum spells it.
        Report(&Zunt::TrackBattleEnd, ToText(total.startData.battleId), EnumName(total.startData.battleType),
               ToLower(EnumName(total.endData.resultType)));
    });
    Services::TutorialController().OnChainCompleted.Add(this, [this](const std::string& chainId) {
        // Earlier chains are passed over, so completing the tutorial means completing this one
        // chain. Success is a fixed true, as the event is raised on completion.
        if (chainId != finalTutorialChain) return;
        Report(&Zunt::TrackTutorialCompletion, true, chainId, tutorialCompletedEventContent);
    });
}

// Reports a registration in the player's first session and an update when the build has changed.
// The two are independent: one depends on the account, the other on what is saved on this device.
void ZuntEventsListener::OnFirstLogin(const PlayerInfo& playerInfo) {
    // Later logins in the same run must not repeat these reports.
    untilFirstLogin.Cancel();
    if (playerInfo.IsFirstSession()) Report(&Zunt::TrackCompleteRegistration, serverLoginSourceName);

    const auto last = Services::LocalCacheManager().TryLoad<ClientInfo>();
    // Saved 120 and running 121 sends an update and saves 121; an equal number ends here. With
    // nothing saved there is no earlier build to compare with, so the number is stored without an
    // update event. Any difference counts, a step back to an older build included.
    if (last && last->buildNumber == Services::BuildNumber()) return;
    if (last) Report(&Zunt::TrackUpdate);
    // Without this, the same update would be reported again on the next launch.
    Services::LocalCacheManager().Save(ClientInfo{Services::BuildNumber()}, true);
}

}  // namespace Vorlen::Platform
