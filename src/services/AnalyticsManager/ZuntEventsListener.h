/*
 * Keeps the tunable values and the one subscription that has to be cancelled. Events reach the
 * trackers through Report.
 */
#pragma once

#include "core/Interfaces/IAnalyticsEventListener.h"
#include "data/SharedData/PlayerInfo.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsManager/IEventTracker.h"

namespace Vorlen::Platform {

/// Reports launches, logins, battles and milestones to the typed trackers on its object.
class ZuntEventsListener final : public Component, public IAnalyticsEventListener {
public:
    void Describe(Fields& fields) override;
    void StartListening(IUserConversionDataProvider*, const AnalyticsSettings& settings,
                        uint64_t cachedUserId) override;

private:
    void ListenToStartUp();
    void ListenToProfile();
    void OnFirstLogin(const PlayerInfo& playerInfo);

    // Takes a pointer to a tracker function and calls it on each active tracker. The arguments are
    // passed as constants, not forwarded, because several trackers may read the same ones.
    void Report(auto track, const auto&... arguments) {
        for (IZuntEventTracker* tracker : GetComponents<IZuntEventTracker>()) {
            if (tracker->IsActive()) (tracker->*track)(arguments...);
        }
    }

    // Compared with the download size in whole mebibytes; a size equal to it already counts as
    // main content.
    uint64_t mainContentBundlesSizeMb = 100;
    std::string finalTutorialChain;
    std::string tutorialCompletedEventContent;
    // Levels divisible by this are reported; 0 reports none.
    uint32_t trackPlayerLevelUpFrequency = 5;
    std::string serverLoginSourceName = "server";

    Subscription untilFirstLogin;
};

}  // namespace Vorlen::Platform
