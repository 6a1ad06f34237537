#pragma once

#include "data/SharedData/Config/ServerAddress.h"
#include "engine/scene/Component.h"
#include "net/Transport/Connection.h"

namespace Vorlen::App {

/// The one connection of a program without a screen to its service. It does not reconnect.
class ServiceConnection : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Incoming messages are of the type of `prototype`. The key from the command line, or from the file that it
    /// names, goes into `login`.
    template <class ToServer>
    void Connect(const ServerAddress& address, const Protobuf::Message& prototype, ToServer login,
                 uint64_t buildNumber) {
        login.mutable_login()->set_key(LoginKey());
        login.mutable_login()->set_build_number(buildNumber);
        Open(address, prototype);
        Ask(std::move(login));
    }

    template <class ToServer>
    void Send(ToServer message) {
        connection->Send(std::make_shared<ToServer>(std::move(message)));
    }

    /// Sends a request. The connection ends if the service then stays silent.
    template <class ToServer>
    void Ask(ToServer request) {
        answerDue = Time::Real() + answerTimeoutSeconds;
        Send(std::move(request));
    }

    /// Logs the reason as an error, and ends the connection.
    void Lose(std::string_view reason);

private:
    virtual void OnMessage(const Protobuf::Message& message) = 0;
    virtual void OnLost() = 0;

    void OnUpdate() override;
    static std::string LoginKey();
    void Open(const ServerAddress& address, const Protobuf::Message& prototype);

    float answerTimeoutSeconds = 0;

    ServerAddress peer;
    std::unique_ptr<Net::Connection> connection;
    std::optional<double> answerDue;
    bool wasOpened = false;
    bool isLost = false;
};

}  // namespace Vorlen::App
