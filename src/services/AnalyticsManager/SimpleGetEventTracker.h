/*
 * Declares a tracker that shares its unsettled requests between direct sends and a resending
 * routine. The hooks for quitting and destruction both store the list, which Init reads back in
 * the next run.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/AnalyticsManager/IEventTracker.h"
#include "services/RestAPI/RestAPIHelper.h"

namespace Vorlen::Platform {

/// Sends each event as one GET request. The last few that are not settled are sent again, in later runs too.
class SimpleGetEventTracker final : public Component, public IEventTracker {
public:
    static constexpr std::string_view LogsFileName = "analytics_log.txt";

    void Describe(Fields& fields) override;

    void Init(const AnalyticsSettings& settings, uint64_t cachedUserId) override;
    void TrackCustomEvent(const std::string& eventType, const EventParameters& parameters) override;
    // The address comes from the settings in Init, so the tracker is inactive before that.
    bool IsActive() const override { return !url.empty(); }

private:
    void OnQuit() override { StoreCache(); }
    void OnDestroy() override { StoreCache(); }

    void AddToCache(std::string request);
    void StoreCache() const;
    void SendLog(const std::string& request);
    void OnLogSent(const std::string& request, const RestResponse& response);
    void StartSendingLogsCache();
    Routine SendLogsCache();

    // Seconds of waiting before each round over the cache.
    float resendLogsCacheInterval = 10;
    // Seconds after each send within a round.
    float delayBetweenEachCachedLogSend = 1;
    uint32_t cacheSizeLimit = 10;

    std::string url;
    std::vector<std::string> logsCache;  ///< Oldest first.
    // Set by AddToCache and not reset; while it is false, StoreCache leaves the file alone.
    bool cacheWasUsed = false;
    // While this is set, new events go to the cache and wait for the routine.
    bool sendingInProgress = false;
    RoutineHandle sendingLogsCache;
};

}  // namespace Vorlen::Platform
