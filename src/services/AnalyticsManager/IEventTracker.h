/*
 * Defines how events reach an analytics endpoint: parameters are held as pairs of text, and a
 * tracker takes them together with an event type. Init has to come first, since it brings the
 * settings on which IsActive may depend, as the address does in SimpleGetEventTracker. Callers ask
 * IsActive before they track.
 */
#pragma once

#include "data/SharedData/Config/BuildConfig.h"
#include "engine/base/Format.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

// The value becomes text on construction, so one list can mix numbers, strings and flags.
struct EventParameter {
    EventParameter(std::string key, const auto& value) : key(std::move(key)), value(ToText(value)) {}
    // A bool picks this overload, because a plain function wins over a template that fits equally
    // well. A string literal stays with the template, which needs no conversion to bool.
    EventParameter(std::string key, bool flag) : key(std::move(key)), value(FlagText(flag)) {}

    std::string key;
    std::string value;
};

using EventParameters = std::vector<EventParameter>;

/// Sends events to one analytics endpoint.
class IEventTracker {
public:
    virtual ~IEventTracker() = default;

    // An implementation may ignore cachedUserId, as SimpleGetEventTracker does.
    virtual void Init(const AnalyticsSettings& settings, uint64_t cachedUserId) = 0;
    virtual void TrackCustomEvent(const std::string& eventType, const EventParameters& parameters) = 0;
    /// False without an endpoint; nothing is to be tracked then.
    virtual bool IsActive() const = 0;

protected:
    static constexpr int TimeoutMsc = 10'000;
};

/// A tracker that also knows a fixed set of typed events.
class IZuntEventTracker : public IEventTracker {
public:
    using String = const std::string&;

    virtual void TrackBattleEnd(String battleId, String battleType, String result) = 0;
    virtual void TrackBattleStart(String battleId, String battleType) = 0;
    virtual void TrackClientDevice() = 0;
    virtual void TrackCompleteRegistration(String registrationMethod) = 0;
    virtual void TrackConnectionFailure(String errorCode, String errorMessage) = 0;
    virtual void TrackDownloadAction(String downloadAction, String downloadActionId) = 0;
    virtual void TrackGameLaunch(bool isAssetDownloadNeeded) = 0;
    virtual void TrackLevelAchieved(int32_t level) = 0;
    virtual void TrackLoginAttempt(String loginAuthenticationPlatform, String loginAttemptId) = 0;
    virtual void TrackLoginFailure(String loginAuthenticationPlatform, String loginAttemptId) = 0;
    virtual void TrackTutorialCompletion(bool success, String tutorialId, String tutorialContent) = 0;
    virtual void TrackUpdate() = 0;
};

}  // namespace Vorlen::Platform
