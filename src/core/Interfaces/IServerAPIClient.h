#pragma once

#include <any>

#include "core/Promises/IPromise.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/LinkAccountResult.h"
#include "data/SharedData/DTO/PublicProfile.h"
#include "data/SharedData/DTO/PvpPlayer.h"
#include "data/SharedData/DTO/SystemMessage.h"
#include "data/SharedData/MetaEnums.h"

namespace Vorlen::inline Data {
struct ServerAddress;
}

namespace Vorlen::inline Core {

class ISocialManager;

/// The connection to the game server, and the requests that leave the profile as it is. Requests can be made in any
/// state; they go out one at a time once the player is logged in. Times are Unix seconds on the server's clock.
class IServerAPIClient {
public:
    /// The codes of `OnConnectionError`.
    static constexpr int32_t LoginFailed = 500;
    static constexpr int32_t TimedOut = 522;
    static constexpr int32_t Disconnected = 1006;

    virtual ~IServerAPIClient() = default;

    /// Every queued request as JSON, with its credentials masked.
    Event<std::string> OnMessageSendAttempt;
    /// The server has no chat yet, so nothing raises it.
    Event<std::any> OnChatMessageReceived;
    /// A code and a message. Nothing reconnects by itself: the listener decides when to call `RunAgain`.
    Event<int32_t, std::string> OnConnectionError;
    Event<> OnConnectedToServer;
    Event<> OnUpdateRequiredReceived;
    /// The player's id and the reason.
    Event<uint64_t, std::string> OnBanReceived;
    Event<> OnAnotherLoginDetected;
    Event<uint64_t> OnScheduledUpdateReceived;
    Event<SystemMessage> OnSystemMessageReceived;
    /// These two carry a random id that pairs a failure with its attempt.
    Event<int32_t> OnLoginAttempt;
    Event<int32_t> OnLoginAttemptFailed;

    virtual IStatefulEvent<bool>& WaitingForResponseState() = 0;
    virtual IStatefulEvent<uint64_t>& ServerTime() = 0;

    virtual void Init(ISocialManager& socialManager, uint64_t buildNumber) = 0;
    virtual void Run(const ServerAddress& settings) = 0;
    virtual void RunAgain() = 0;
    /// Fails the requests that wait for a connection.
    virtual void CancelDeferredRequests() = 0;

    virtual bool IsUpdateScheduled(uint64_t& time) const = 0;
    virtual bool HasActiveSystemMessage(SystemMessage& message) const = 0;

    virtual IPromise<PvpOpponentsList> GetEnemies(bool paidRefresh) = 0;
    virtual IPromise<std::string> GetPersonalData() = 0;
    virtual IPromise<PublicProfile> GetPublicProfile(uint64_t userId) = 0;
    virtual IPromise<LinkAccountResult> LinkAccount(AccountType accountType, const std::string& accountId) = 0;
    virtual IPromise<std::vector<Drop>> OpenMail(uint64_t id) = 0;
};

}  // namespace Vorlen::inline Core
