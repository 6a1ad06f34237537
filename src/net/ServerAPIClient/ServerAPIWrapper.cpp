/*
 * Drives the connection through its states and runs the request queue over it. Run starts the
 * chain: find the social account, connect, log in, become ready; OnStateChanged does the work of
 * each state, and that work or an arriving packet sets the next. OnPacket stores the answer for
 * the request at the head, while OnUpdate sends, delivers or times out that head. Requests made
 * while the connection is down wait in a second list, which joins the queue after a login. Init
 * must come before the first Run.
 */
#include "net/ServerAPIClient/ServerAPIWrapper.h"

#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/ISocialManager.h"
#include "core/Timers/Timers.h"
#include "engine/base/Random.h"
#include "engine/base/Serialisation.h"
#include "engine/device/Device.h"
#include "net/ServerAPIClient/Conversions.h"
#include "net/ServerAPIClient/NetworkClient.h"
#include "net/ServerAPIClient/Packets/PacketHandlers.h"
#include "net/Transport/MessageText.h"

namespace Vorlen::Net {

using namespace Protobuf;

void ServerAPIWrapper::OnCreate() {
    networkClient = GetObject().AddComponent<NetworkClient>();
    networkClient->OnDataReceivedEvent.Add(this, &ServerAPIWrapper::OnPacket);
    connectionState.OnValueChanged.Add(this, &ServerAPIWrapper::OnStateChanged);
}

// The social manager is kept by pointer, so it must outlive this component. Finding the auth
// method and logging in both use it without a null check.
void ServerAPIWrapper::Init(const ConnectionSettings& settings, ISocialManager& social, uint64_t build) {
    connectionSettings = settings;
    socialManager = &social;
    buildNumber = build;
}

void ServerAPIWrapper::Run(const ServerAddress& address) {
    serverAddress = address;
    // The address is stored before this test. A call made while the connection is up is refused,
    // yet the next RunAgain will use the new address.
    if (!IsDown()) return Log::Error("Trying to connect with state: {0}", State());

    // The last connection's disconnected notice may still be on its way. It must not end the new attempt, so its work
    // is done here. A callback of a failed request may itself start the attempt.
    networkClient->DropConnection();
    connectDeadline.reset();
    EndRequests(false);
    if (IsDown()) connectionState.Set(States::DeterminingAuthMethod);
}

void ServerAPIWrapper::RunAgain() {
    if (serverAddress) Run(*serverAddress);
}

IPromise<ServerAPIWrapper::Answer> ServerAPIWrapper::SendSync(Client::ToServer message, BodyTest hasBody,
                                                              bool unauthorizedRequest) {
    const auto result = Deferred<Answer>::GetFromPool();
    // The text is taken here because the next line moves the message away.
    OnMessageSendAttempt.Raise(MessageText(message));
    SyncRequest request{std::make_shared<Client::ToServer>(std::move(message)), hasBody, unauthorizedRequest, result};
    if (IsDown()) {
        // The request goes into the deferred list before the connection starts. Run rejects what
        // is left in the main queue but leaves this list alone, so the request survives until
        // BecomeReady picks it up.
        deferredRequests.push_back(std::move(request));
        RunAgain();
    } else if (unauthorizedRequest) {
        // Before the login nothing else has been sent, so going to the front doesn't displace a
        // request that awaits its answer.
        requests.push_front(std::move(request));
    } else {
        requests.push_back(std::move(request));
    }
    waitingForResponseState.Set(true);
    return result;
}

void ServerAPIWrapper::CancelDeferredRequests() {
    // The list is emptied before any promise is rejected. A callback may send a new request, which
    // must not be canceled along with the old ones. Requests in the main queue are not touched.
    const auto canceled = std::exchange(deferredRequests, {});
    waitingForResponseState.Set(!requests.empty());
    for (const SyncRequest& request : canceled) request.result.Reject("Canceled by user");
}

void ServerAPIWrapper::OnUpdate() {
    if (connectDeadline && Time::Real() > *connectDeadline) {
        // Cleared first, so that one missed deadline is reported once and not again on every
        // update.
        connectDeadline.reset();
        FailWithTimeout();
    }
    Ping();
    PumpRequests();
}

void ServerAPIWrapper::OnStateChanged(States state) {
    switch (state) {
        case States::DeterminingAuthMethod:
            return DetermineAuthMethod();
        case States::Connecting:
            return Connect();
        case States::Authorizing:
            return Authorize();
        case States::Ready:
            return BecomeReady();
        case States::Disconnected:
        case States::Error:
            return networkClient->StopConnection();
    }
}

void ServerAPIWrapper::DetermineAuthMethod() {
    // Every attempt asks for the account anew, and without this a reconnect would send the same
    // account twice. If no account can be had, the list stays empty and the login goes on with the
    // device id alone.
    additionalLoginAuth.clear();
    socialManager->AccoundId()
        .Done(this,
              [this](AccountType type, const std::string& id) {
                  additionalLoginAuth.emplace_back(type, id, socialManager->AccountProof());
              })
        .Always(this, [this] { connectionState.Set(States::Connecting); });
}

void ServerAPIWrapper::Connect() {
    Log::Info("Connecting using server address: {0}", ToJson(*serverAddress).Compact());
    networkClient->StartConnection(serverAddress->serverAddress, serverAddress->serverPort);
    // One deadline covers both connecting and logging in. With a timeout of 10, an attempt that
    // starts at 100 fails on the first update after 110 unless it is ready by then.
    connectDeadline = Time::Real() + connectionSettings.connectionTimeout;
}

void ServerAPIWrapper::Authorize() {
    Client::ToServer message;
    message.set_type(Client::LOGIN);
    Client::LoginRequest& login = *message.mutable_login();
    login.set_device_id(Device::UniqueId());
    login.set_build_number(buildNumber);
    for (const auto& [type, id, proof] : additionalLoginAuth) {
        auto& auth = *login.add_additional_auth();
        auth.set_account_type(ToProtobuf(type));
        auth.set_account_value(id);
        auth.set_account_proof(proof);
    }

    // The id lets listeners match a failed attempt with the attempt that was announced.
    loginAttemptId = Random::Range(0, INT32_MAX);
    OnLoginAttempt.Raise(loginAttemptId);
    SendSync(std::move(message), &Client::ToClient::has_login, true)
        .Done(this, [this](const Answer& answer) { OnLoginAnswer(answer->login()); })
        .Fail(this, [this](const Failure& failure) { FailLogin(failure.Message()); });
}

// The cases are tried in order: a ban hides a required update, and both are settled before the
// profile is looked for. These two end in Disconnected, whereas a missing profile counts as a
// failed login and ends in Error.
void ServerAPIWrapper::OnLoginAnswer(const Client::LoginResponse& login) {
    if (login.has_ban()) {
        OnBanReceived.Raise(login.profile().id().value(), login.ban().reason());
        connectionState.Set(States::Disconnected);
    } else if (login.update_required()) {
        OnUpdateRequiredReceived.Raise();
        connectionState.Set(States::Disconnected);
    } else if (!login.has_profile()) {
        // It would pass for player 0, and another player's login wipes the device.
        FailLogin("login answer has no profile");
    } else {
        if (login.has_scheduled_update()) {
            OnScheduledUpdateReceived.Raise(login.scheduled_update().scheduled_update_time());
        }
        // The state changes before the events are raised, so their handlers already see a ready
        // connection.
        connectionState.Set(States::Ready);
        OnTimeReceived.Raise(login.server_time());
        OnLogin.Raise(login.profile(), login.session_id());
    }
}

void ServerAPIWrapper::FailLogin(const std::string& reason) {
    OnLoginAttemptFailed.Raise(loginAttemptId);
    InvokeErrorEvent(IServerAPIClient::LoginFailed, reason);
    connectionState.Set(States::Error);
}

void ServerAPIWrapper::BecomeReady() {
    connectDeadline.reset();
    // Deferred requests go behind those queued during the connecting. With C in the queue and A, B
    // deferred, the order becomes C, A, B.
    std::ranges::move(std::exchange(deferredRequests, {}), std::back_inserter(requests));
    Timers::Instance().WaitForMainThread(this, [this] { OnConnectedToServer.Raise(); });
}

// A packet counts as the answer only if the head request was sent, has no answer yet and has the
// same type. Everything else, including a second packet of that type, goes to the packet handlers.
// The answer is only stored here; the next update delivers it.
void ServerAPIWrapper::OnPacket(const ToClientPacket& packet) {
    if (packet.isConnectedEvent) {
        if (State() == States::Connecting) connectionState.Set(States::Authorizing);
    } else if (packet.isDisconnectedEvent) {
        OnDisconnected();
    } else if (SyncRequest* head = requests.empty() ? nullptr : &requests.front();
               head && head->sendTime && !head->response && head->request->type() == packet.data->type()) {
        head->response = packet.data;
    } else {
        PacketHandlers::Handle(*this, *packet.data);
    }
}

void ServerAPIWrapper::OnDisconnected() {
    // The server has done an answered request; sent again, a purchase would be made twice.
    if (!IsDown() && !requests.empty() && requests.front().response) DeliverAnswer();

    // Read after the delivery above, which may have completed a login, and before the state
    // becomes Error. It decides whether the remaining requests are kept for the next login or
    // rejected.
    const bool wasReady = State() == States::Ready;
    InvokeErrorEvent(IServerAPIClient::Disconnected, "Server disconnected");
    connectionState.Set(States::Error);
    EndRequests(wasReady);
}

// Sends an empty message past the queue, so it awaits no answer. Other traffic doesn't postpone
// it: with an idle time of 5, a ping at 100 is followed by one at about 105.
void ServerAPIWrapper::Ping() {
    if (State() != States::Ready || Time::Real() < nextPingPongTime) return;
    nextPingPongTime = Time::Real() + connectionSettings.maxNetworkIdleTime;
    networkClient->Send(std::make_shared<Client::ToServer>());
}

// Takes one step per update: send the head, deliver its answer or time it out. The next request
// therefore goes out on a later update than the one that delivered the previous answer.
void ServerAPIWrapper::PumpRequests() {
    if (requests.empty()) return;
    SyncRequest& head = requests.front();
    if (!head.sendTime) {
        // Only the login may go out while authorizing. Other requests hold their place until the
        // connection is ready.
        if (State() == States::Ready || (State() == States::Authorizing && head.unauthorizedRequest)) {
            head.sendTime = Time::Real();
            networkClient->Send(head.request);
        }
    } else if (head.response) {
        // A login's answer that comes after its attempt has failed waits for the disconnected notice to fail it.
        if (!IsDown()) DeliverAnswer();
    } else if (Time::Real() - *head.sendTime > connectionSettings.connectionTimeout) {
        TimeOutHead();
    }
    waitingForResponseState.Set(!requests.empty());
}

// Callbacks queue new requests, so a request leaves the queue before its promise is settled.
ServerAPIWrapper::SyncRequest ServerAPIWrapper::TakeHead() {
    SyncRequest head = std::move(requests.front());
    requests.pop_front();
    return head;
}

void ServerAPIWrapper::DeliverAnswer() {
    const SyncRequest head = TakeHead();
    if (std::invoke(head.hasBody, *head.response)) {
        head.result.Resolve(head.response);
    } else {
        head.result.Reject("typed answer in response is null for request {0}", MessageText(*head.request));
    }
}

void ServerAPIWrapper::TimeOutHead() {
    SyncRequest head = TakeHead();
    // The state must be looked at before FailWithTimeout turns it into Error. A request cut off
    // while ready is kept for the next login; otherwise, as with a login, its promise is rejected.
    if (State() == States::Ready) {
        Defer(std::move(head));
    } else {
        head.result.Reject("The operation has timed out.");
    }
    FailWithTimeout();
}

void ServerAPIWrapper::Defer(SyncRequest request) {
    // With the old time left in place, the queue would take the request for one already sent, and
    // would time it out without sending it.
    request.sendTime.reset();
    deferredRequests.push_back(std::move(request));
}

void ServerAPIWrapper::EndRequests(bool defer) {
    // The queue is swapped out first, so a request added by a rejection callback isn't ended in
    // the same pass.
    for (SyncRequest& request : std::exchange(requests, {})) {
        if (defer) {
            Defer(std::move(request));
        } else {
            request.result.Reject("server disconnected");
        }
    }
    waitingForResponseState.Set(!requests.empty());
}

void ServerAPIWrapper::InvokeErrorEvent(int32_t code, const std::string& message) {
    // The message is captured by copy, as the reference may no longer be valid when the callback
    // runs.
    Timers::Instance().WaitForMainThread(this, [this, code, message] { OnConnectionError.Raise(code, message); });
}

void ServerAPIWrapper::FailWithTimeout() {
    InvokeErrorEvent(IServerAPIClient::TimedOut, "Connection timed out");
    connectionState.Set(States::Error);
}

}  // namespace Vorlen::Net
