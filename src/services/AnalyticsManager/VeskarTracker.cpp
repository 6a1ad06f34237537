/*
 * Turns typed calls into flat JSON objects and posts them to the configured address. A typed
 * function names the event and its own values, Track puts the common values in front, and
 * TrackCustomEvent builds the object and sends it. Init has to come first, since it sets the
 * address and the user, language and session values that later events share. The order of the
 * parameters matters, because the first of a repeated key wins.
 */
#include "services/AnalyticsManager/VeskarTracker.h"

#include <fmt/core.h>
#include <random>

#include "core/Services.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "services/RestAPI/RestAPIHelper.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(VeskarTracker);

namespace {

/// Of the random kind, version 4.
std::string NewGuid() {
    std::random_device random;
    // The literal 4 is the version digit. In the fourth group, 14 random bits are joined with
    // 0x8000, so it runs from 8000 to bfff, as the variant requires: random bits 0x1234 give 9234.
    // The last two values together make up the final 12 digits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFF, random() & 0xFFF,
                       0x8000 | (random() & 0x3FFF), random() & 0xFFFF, random());
}

}  // namespace

// An empty address ends the set-up early and leaves the tracker inactive. The session id is made
// here, so events share it until Init is called again.
void VeskarTracker::Init(const AnalyticsSettings& settings, uint64_t cachedUserId) {
    url = settings.veskarUrl;
    if (url.empty()) return;
    userLanguage = EnumName(Device::Language());
    sessionId = NewGuid();
    userId = cachedUserId;
    // The query is cut off before logging, so that parameters in the address don't end up in the
    // log.
    Log::Info("VeskarTracker initialized with url: {0}", WithoutQuery(url));
}

// Takes a fresh event id and the current time on each call, so call it once per event; reusing the
// result would give two events the same event_uuid.
EventParameters VeskarTracker::GetCommonValues(const std::string& eventType) const {
    const PlatformKind kind = Device::Kind();
    return {
        {"event_type", eventType},
        {"event_uuid", NewGuid()},
        {"event_timestamp", UtcText("%Y-%m-%dT%H:%M:%SZ", static_cast<int64_t>(Time::Utc()))},
        {"client_version", Services::BuildConfig().deploy.version},
        {"operating_system", Device::OperatingSystem()},
        {"platform", kind == PlatformKind::Android ? "ANDROID_MOBILE"
                     : kind == PlatformKind::IOS   ? "IOS_MOBILE"
                                                   : "UNKNOWN"},
        {"device_id", ToLower(Device::UniqueId())},
        {"device_type", "MOBILE_PHONE"},
        {"device_name", Device::Model()},
        {"user_type", "PLAYER"},
        {"user_id", userId},
        {"user_language", userLanguage},
        {"session_id", sessionId},
    };
}

// With the common values in front, an event can't override them: a "user_id" among ownValues would
// be dropped when the object is built.
void VeskarTracker::Track(const std::string& eventType, const EventParameters& ownValues) {
    EventParameters values = GetCommonValues(eventType);
    values.insert(values.end(), ownValues.begin(), ownValues.end());
    TrackCustomEvent(eventType, values);
}

// The event type is ignored here. Track supplies it as the event_type parameter; a direct caller
// has to add that, and any other common value, to the parameters.
void VeskarTracker::TrackCustomEvent(const std::string&, const EventParameters& parameters) {
    Json values = Json::Map();
    for (const auto& [key, value] : parameters) {
        // Of {"a", 1} and {"a", 2}, the object keeps 1.
        if (!values.Find(key)) values[key] = value;
    }
    Log::Info("Sending veskar post to {0}", WithoutQuery(url));
    // The empty callback discards the response, so a failed post is neither repeated nor reported
    // to the caller.
    RestAPIHelper::Post(
        url, values.AsMap(), this, [](const RestResponse&) {}, "application/json", TimeoutMsc);
}

// Like the functions after it, this one just picks the event type and keys. A new key must differ
// from the names in GetCommonValues, or its value is lost.
void VeskarTracker::TrackBattleEnd(String battleId, String battleType, String result) {
    Track("battle_end", {{"battle_id", battleId}, {"battle_type", battleType}, {"battle_result", result}});
}

void VeskarTracker::TrackBattleStart(String battleId, String battleType) {
    Track("battle_start", {{"battle_id", battleId}, {"battle_type", battleType}});
}

void VeskarTracker::TrackClientDevice() {
    Track("client_device");
}

void VeskarTracker::TrackCompleteRegistration(String registrationMethod) {
    Track("complete_registration", {{"registration_method", registrationMethod}});
}

void VeskarTracker::TrackConnectionFailure(String errorCode, String errorMessage) {
    Track("connection_failure", {{"error_code", errorCode}, {"error_message", errorMessage}});
}

void VeskarTracker::TrackDownloadAction(String downloadAction, String downloadActionId) {
    Track("download_action", {{"download_action", downloadAction}, {"download_action_id", downloadActionId}});
}

void VeskarTracker::TrackGameLaunch(bool isAssetDownloadNeeded) {
    Track("game_launch", {{"is_asset_download_needed", isAssetDownloadNeeded}});
}

void VeskarTracker::TrackLevelAchieved(int32_t level) {
    Track("user_level_up", {{"user_level", level}});
}

// The longer key is needed because "platform" is already taken by the device's platform among the
// common values.
void VeskarTracker::TrackLoginAttempt(String platform, String attemptId) {
    Track("login_attempt", {{"login_authentication_platform", platform}, {"login_attempt_id", attemptId}});
}

void VeskarTracker::TrackLoginFailure(String platform, String attemptId) {
    Track("login_failure", {{"login_authentication_platform", platform}, {"login_attempt_id", attemptId}});
}

void VeskarTracker::TrackTutorialCompletion(bool success, String tutorialId, String tutorialContent) {
    Track("tutorial_completion",
          {{"success", success}, {"tutorial_id", tutorialId}, {"tutorial_content", tutorialContent}});
}

void VeskarTracker::TrackUpdate() {
    Track("update");
}

}  // namespace Vorlen::Platform
