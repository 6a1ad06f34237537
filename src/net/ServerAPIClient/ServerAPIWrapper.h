#pragma once

#include <deque>

#include "core/Promises/Deferred.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/ServerAddress.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/scene/Component.h"
#include "net/ServerAPIClient/Packets/ToClientPacket.h"

namespace Vorlen::inline Core {
class ISocialManager;
}

namespace Vorlen::Net {

class NetworkClient;

/// Makes a logged-in connection of the transport. Only the first request of its queue is ever on the wire; one that is
/// cut off after the login waits, and goes out again after the next.
class ServerAPIWrapper final : public Component {
public:
    VORLEN_NESTED_ENUM(States, int32_t, Disconnected = 1, DeterminingAuthMethod = 2, Connecting = 3, Authorizing = 4,
                       Ready = 5, Error = 6);

    using Answer = std::shared_ptr<const Protobuf::Client::ToClient>;
    /// Tells whether an answer has the body that its request calls for, such as `&ToClient::has_login`.
    using BodyTest = bool (Protobuf::Client::ToClient::*)() const;

    /// The whole profile and the session id.
    Event<Protobuf::Client::Profile, std::string> OnLogin;
    Event<Protobuf::Client::Profile> OnPartialProfileReceived;
    Event<int32_t, std::string> OnConnectionError;
    Event<> OnConnectedToServer;
    Event<> OnUpdateRequiredReceived;
    Event<uint64_t, std::string> OnBanReceived;
    Event<uint64_t> OnScheduledUpdateReceived;
    Event<> OnAnotherLoginDetected;
    Event<uint64_t> OnTimeReceived;
    Event<int32_t> OnLoginAttempt;
    Event<int32_t> OnLoginAttemptFailed;
    Event<std::string> OnMessageSendAttempt;

    void Init(const ConnectionSettings& settings, ISocialManager& social, uint64_t build);
    void Run(const ServerAddress& address);
    /// Does nothing before the first `Run`.
    void RunAgain();

    /// Queues a request, and starts to connect when the connection is down. An unauthorized request is the login: it
    /// goes ahead of the rest. An answer without its body is a refusal, and rejects the promise.
    IPromise<Answer> SendSync(Protobuf::Client::ToServer message, BodyTest hasBody, bool unauthorizedRequest = false);
    void CancelDeferredRequests();

    IStatefulEvent<bool>& WaitingForResponseState() { return waitingForResponseState; }
    States State() const { return connectionState.Value(); }

private:
    struct SyncRequest {
        std::shared_ptr<const Protobuf::Client::ToServer> request;
        BodyTest hasBody;
        bool unauthorizedRequest;
        Deferred<Answer> result;
        std::optional<double> sendTime;
        Answer response;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void OnStateChanged(States state);
    void DetermineAuthMethod();
    void Connect();
    void Authorize();
    void OnLoginAnswer(const Protobuf::Client::LoginResponse& login);
    void FailLogin(const std::string& reason);
    void BecomeReady();

    void OnPacket(const ToClientPacket& packet);
    void OnDisconnected();

    void Ping();
    void PumpRequests();
    SyncRequest TakeHead();
    void DeliverAnswer();
    void TimeOutHead();
    void Defer(SyncRequest request);
    void EndRequests(bool defer);

    bool IsDown() const { return State() == States::Disconnected || State() == States::Error; }
    void InvokeErrorEvent(int32_t code, const std::string& message);
    void FailWithTimeout();

    StatefulEventInt<States> connectionState{States::Disconnected};
    StatefulEventInt<bool> waitingForResponseState;
    Handle<NetworkClient> networkClient;
    std::deque<SyncRequest> requests;
    std::deque<SyncRequest> deferredRequests;

    ConnectionSettings connectionSettings;
    ISocialManager* socialManager = nullptr;
    uint64_t buildNumber = 0;
    std::optional<ServerAddress> serverAddress;

    /// Of each account: its type, id and proof.
    std::vector<std::tuple<AccountType, std::string, std::string>> additionalLoginAuth;
    int32_t loginAttemptId = 0;
    /// Real times. The deadline is that of the latest attempt, until it has logged in.
    std::optional<double> connectDeadline;
    double nextPingPongTime = 0;
};

}  // namespace Vorlen::Net
