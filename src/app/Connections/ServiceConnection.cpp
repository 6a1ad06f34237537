#include "app/Connections/ServiceConnection.h"

#include "core/Helpers/CommandLineArgs.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Vorlen::App {

void ServiceConnection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("answerTimeoutSeconds", answerTimeoutSeconds);
}

std::string ServiceConnection::LoginKey() {
    using CommandLineArgs::Name;
    // A key in a file stays out of the list of processes, which every user of the machine can read.
    if (const auto file = CommandLineArgs::TryGetString(Name::LoginKeyFile)) {
        const std::string key(Trim(Files::Read(*file)));
        if (key.empty()) throw std::invalid_argument(Format("the login key file {0} is empty", *file));
        return key;
    }
    const auto key = CommandLineArgs::TryGetString(Name::LoginKey);
    if (!key) throw std::invalid_argument("login key not found in command line arguments");
    return *key;
}

void ServiceConnection::Open(const ServerAddress& address, const Protobuf::Message& prototype) {
    peer = address;
    connection = std::make_unique<Net::Connection>(address.serverAddress, address.serverPort, prototype);
}

void ServiceConnection::OnUpdate() {
    if (!connection) return;
    for (const Net::Connection::Packet& packet : connection->TakePackets()) {
        if (isLost) return;
        if (packet.isConnectedEvent) {
            wasOpened = true;
        } else if (packet.isDisconnectedEvent) {
            Lose(wasOpened ? "has hung up" : "can't be reached");
        } else {
            answerDue.reset();
            OnMessage(*packet.data);
        }
    }
    if (answerDue && Time::Real() > *answerDue) Lose("does not answer");
}

void ServiceConnection::Lose(std::string_view reason) {
    if (std::exchange(isLost, true)) return;
    Log::Error("The service at {0} {1}", peer, reason);
    connection->Stop();
    OnLost();
}

}  // namespace Vorlen::App
