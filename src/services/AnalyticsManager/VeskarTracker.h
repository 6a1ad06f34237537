/*
 * Declares a tracker that works from values fixed in Init: the typed functions go through Track,
 * which joins those shared values with the event's own. Until Init has stored an address, the
 * tracker counts as inactive.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/AnalyticsManager/IEventTracker.h"

namespace Vorlen::Platform {

/// Posts each event as one JSON object, once, whatever becomes of it.
class VeskarTracker final : public Component, public IZuntEventTracker {
public:
    void Init(const AnalyticsSettings& settings, uint64_t cachedUserId) override;
    /// Sends the parameters alone; of a repeated key, the first.
    void TrackCustomEvent(const std::string& eventType, const EventParameters& parameters) override;
    // The address doubles as the on switch. Callers are expected to ask first, because the Track
    // functions themselves don't check it.
    bool IsActive() const override { return !url.empty(); }

    void TrackBattleEnd(String battleId, String battleType, String result) override;
    void TrackBattleStart(String battleId, String battleType) override;
    void TrackClientDevice() override;
    void TrackCompleteRegistration(String registrationMethod) override;
    void TrackConnectionFailure(String errorCode, String errorMessage) override;
    void TrackDownloadAction(String downloadAction, String downloadActionId) override;
    void TrackGameLaunch(bool isAssetDownloadNeeded) override;
    void TrackLevelAchieved(int32_t level) override;
    void TrackLoginAttempt(String loginAuthenticationPlatform, String loginAttemptId) override;
    void TrackLoginFailure(String loginAuthenticationPlatform, String loginAttemptId) override;
    void TrackTutorialCompletion(bool success, String tutorialId, String tutorialContent) override;
    void TrackUpdate() override;

private:
    // Not a plain getter: each call makes a new event id and timestamp.
    EventParameters GetCommonValues(const std::string& eventType) const;
    void Track(const std::string& eventType, const EventParameters& ownValues = {});

    // Empty before Init, and still empty after it if the settings name no address.
    std::string url;
    uint64_t userId = 0;
    std::string userLanguage;
    // Made in Init and the same for the events that follow, so that they can be grouped.
    std::string sessionId;
};

}  // namespace Vorlen::Platform
