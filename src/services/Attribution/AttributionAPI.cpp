/*
 * Links the game to the attribution service in both directions. Outwards, Init starts the service,
 * sends a login or registration event and subscribes to two milestones, the chosen level and the
 * final tutorial chain. Inwards, the service's conversion JSON is parsed, normalized by Convert
 * and raised to the listeners. Outgoing events carry the player's id and the server's time.
 */
#include "services/Attribution/AttributionAPI.h"

#include <sstream>

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(AttributionAPI);

namespace {

/// What the game reads of the service's conversion data.
struct RawConversionData {
    // The field names here match the keys of the incoming JSON, as listed in Describe, which is
    // why their style differs from the rest.
    std::string campaign;
    std::string media_source;
    std::string cost_cents_USD;
    bool is_first_launch = false;
    std::string af_status;
    std::string adset;
    std::string ad_id;

    void Describe(Fields& fields) {
        fields.Add("campaign", campaign);
        fields.Add("media_source", media_source);
        fields.Add("cost_cents_USD", cost_cents_USD);
        fields.Add("is_first_launch", is_first_launch);
        fields.Add("af_status", af_status);
        fields.Add("adset", adset);
        fields.Add("ad_id", ad_id);
    }
};

/// " Summer Sale #1 " becomes "summer_sale_1".
std::string Slugify(std::string_view text) {
    // Lower-casing comes first, so names that differ only in case give the same slug.
    std::string kept = ToLower(text);
    // Bytes of 0x80 and above are ruled out first, so no part of a multi-byte letter gets through.
    // The parameter is an unsigned char because isalnum and isspace are undefined for negative
    // values. Underscores in the input go too: "a_b c" ends up as "ab_c".
    std::erase_if(kept, [](unsigned char each) {
        return each >= 0x80 || !(std::isalnum(each) || std::isspace(each) || each == '-');
    });
    std::istringstream words(kept);
    std::string slug;
    // Reading word by word swallows runs of spaces and those at the ends, so the slug has no
    // doubled or outer underscores. Text with nothing left gives an empty slug.
    for (std::string word; words >> word;) slug += (slug.empty() ? "" : "_") + word;
    return slug;
}

// The status has to match exactly, case included; any other text, an empty one too, becomes Error.
// The remaining texts are turned into slugs, with the ad set as cat1 and the ad as cat2.
UserConversionData Convert(const RawConversionData& raw) {
    using enum UserConversionData::Status;
    return {
        .isFirstLaunch = raw.is_first_launch,
        .status = raw.af_status == "Organic"       ? Organic
                  : raw.af_status == "Non-organic" ? NonOrganic
                                                   : Error,
        .source = Slugify(raw.media_source),
        .cost = Slugify(raw.cost_cents_USD),
        .campaign = Slugify(raw.campaign),
        .cat1 = Slugify(raw.adset),
        .cat2 = Slugify(raw.ad_id),
    };
}

Json::Member UserIdParameter(const PlayerInfo& player) {
    return {"af_customer_user_id", ToText(player.id)};
}

// Uses the server's time, so a wrong device clock doesn't shift the events. The fixed +00:00 is
// right because UtcText formats in UTC.
Json::Member DateParameter() {
    const auto now = static_cast<int64_t>(Services::ServerAPIClient().ServerTime().Value());
    return {"af_date_a", UtcText("%m/%d/%Y %H:%M:%S +00:00", now)};
}

}  // namespace

void AttributionAPI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("service", service);
    fields.Add("devKey", devKey);
    fields.Add("androidPackageName", androidPackageName);
    fields.Add("sendLevelUpEventOnLevel", sendLevelUpEventOnLevel);
}

bool AttributionAPI::IsSupportedOnCurrentPlatform() const {
    return Device::Kind() != PlatformKind::Desktop;
}

void AttributionAPI::Init(const PlayerInfo& playerInfo) {
    // The platform is tested first, so an unsupported one never sets the flag. The exchange sets
    // it and returns the old value, so a second call stops here and adds no second set of
    // handlers.
    if (!IsSupportedOnCurrentPlatform() || std::exchange(initialized, true)) return;
    // Subscribing before Start means that data which arrives during the start isn't missed.
    service->OnConversionData.Add(this, &AttributionAPI::OnConversionData);
    service->Start(devKey, androidPackageName);

    Services::ProfileManager().OnUserLeveledUp.Add(this, [this](uint32_t level) {
        // Tests for equality, so higher levels don't send the event again.
        if (level == sendLevelUpEventOnLevel) SendMilestone("af_level_achieved", {{"af_level", ToText(level)}});
    });
    SendLoginEvent(playerInfo);
    Services::TutorialController().OnChainCompleted.Add(this, [this](const std::string& chainId) {
        const auto config = Services::BundlesManager().GetByType<TutorialConfig>();
        // Without the config it can't be told which chain is final, so nothing is sent.
        if (!config || !config->IsFinalChain(chainId)) return;
        SendMilestone("af_tutorial_completion", {{"af_success", "true"}, {"af_tutorial_id", chainId}});
    });
}

// The customer id is handed to the service before the first event. The first-session test picks
// both the event name and the extra parameter, so the two always agree.
void AttributionAPI::SendLoginEvent(const PlayerInfo& playerInfo) {
    service->SetCustomerUserId(ToText(playerInfo.id));
    Json::Map parameters = {UserIdParameter(playerInfo), DateParameter()};
    if (playerInfo.IsFirstSession()) parameters.emplace_back("af_registration_method", "google_play_sign_up");
    Send(playerInfo.IsFirstSession() ? "af_complete_registration" : "af_login", parameters);
}

// The level and tutorial handlers don't receive the player, so the id is read from the profile at
// the time of sending. The profile therefore has to hold a player by then.
void AttributionAPI::SendMilestone(const std::string& name, const Json::Map& details) {
    Json::Map parameters = {DateParameter(), UserIdParameter(Services::ProfileManager().PlayerInfo().Value())};
    parameters.insert(parameters.end(), details.begin(), details.end());
    Send(name, parameters);
}

void AttributionAPI::Send(const std::string& name, const Json::Map& parameters) {
    service->TrackRichEvent(name, parameters);
    Log::Info("Attribution event sent: {0}", name);
}

void AttributionAPI::OnConversionData(const std::string& json) {
    // Stored before parsing, so the raw text is at hand even when it turns out to be unreadable.
    rawJsonData = json;
    try {
        conversionData = Convert(FromJson<RawConversionData>(Json::Parse(json)));
    } catch (const JsonError& error) {
        // On a parse error the previous conversionData stays as it was and the listeners are not
        // called.
        return Log::Error("Cannot parse conversion data: {0}", error.what());
    }
    // Raised after the value is stored, so a listener that reads conversionData finds the new one.
    OnConversionDataReceived.Raise(*conversionData);
}

}  // namespace Vorlen::Platform
