/*
 * Handlers take game events by phase (start-up and login, the meta game, battles), shape them into
 * a name with parameters and pass them to the Send functions. The battle members bridge callbacks
 * that come at different times: the log, the attempt number and the subscriptions have to last
 * from a start attempt to the finish.
 */
#pragma once

#include "core/Interfaces/IAnalyticsEventListener.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/DeviceState.h"
#include "data/SharedData/PlayerInfo.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsManager/BattleLogger.h"
#include "services/AnalyticsManager/IEventTracker.h"

namespace Vorlen::Platform {

/// Turns what happens in the game into generic events, for the trackers on its object.
class TamrelAnalyticsEventListener final : public Component, public IAnalyticsEventListener {
public:
    void Describe(Fields& fields) override;
    void StartListening(IUserConversionDataProvider* conversionDataProvider, const AnalyticsSettings& settings,
                        uint64_t cachedUserId) override;

private:
    // Both the moment handed to the logger for its snapshot and the shortest battle whose "1min"
    // values are reported. Those parameter names have the minute written into them, so a new
    // number here calls for new names there.
    static constexpr int32_t battleSnapshotSecond = 60;

    /// A link's id as events give it.
    template <class Link>
    static std::string IdOf(const Link& link) {
        return CleanId(link.LinkedObjectId());
    }
    static std::string CleanId(const std::string& id);

    void Send(const std::string& eventType, const EventParameters& parameters);
    /// Puts the player's id, level and session first.
    void SendForPlayer(const std::string& eventType, const EventParameters& parameters);
    void SendNamed(const std::string& eventType, const std::string& eventName);

    // Start-up, login and install.
    void ListenToStartUp();
    void SendLoginStep(const std::string& step);
    void OnUserLogin(const PlayerInfo& playerInfo);
    void ListenToTutorial();
    void OnConversionDataReceived(const UserConversionData& data);
    void TrySendInstallEvent(const PlayerInfo& playerInfo);

    // The meta game.
    void ListenToProfile();
    void ListenToSpending();
    void ListenToLootBoxes();
    void SendSpending(const std::string& eventName, int64_t level, const Cost& cost);
    // The outcome is appended to the quest's id as it stands, so it brings its own underscore, as
    // in "_completed".
    void SendQuestEvent(const LinkToQuest& link, std::string_view outcome);

    // Battles.
    void OnBattleStartAttempt(const BattleStartData& start);
    void StartBattleLog(const BattleStartData& start);
    void OnBattleFinished(const BattleTotalData& total);

    std::vector<LinkToResource> sendResourcesOnLogin;

    bool userLoggedIn = false;
    Subscription untilMainMenuShown;
    // Empty until a battle has first been entered; a later battle replaces it.
    std::optional<BattleLogger> battleLogger;
    uint32_t battleAttempts = 0;
    // These handlers dereference battleLogger unchecked, so they may exist only while it holds a
    // value.
    Subscriptions duringBattle;
};

}  // namespace Vorlen::Platform
