#include "app/Connections/ServiceConnection.h"

#include "core/Helpers/CommandLineArgs.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Vorlen::App {

namespace {

/// Far more than any key.
constexpr uint64_t MaxLoginKeyFileBytes = 4096;

}  // namespace

void ServiceConnection::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("answerTimeoutSeconds", answerTimeoutSeconds);
}

std::string ServiceConnection::LoginKey() {
    using CommandLineArgs::Name;
    // A key in a file stays out of the list of processes, which every user of the machine can read.
    if (const auto file = CommandLineArgs::TryGetString(Name::LoginKeyFile)) {
        // A device or a pipe could be endless, or wait for ever for someone to write to it.
        std::error_code missing;
        const std::filesystem::file_status status = std::filesystem::status(*file, missing);
        if (exists(status) && !is_regular_file(status)) {
            throw std::invalid_argument(Format("the login key file {0} is no regular file", *file));
        }
        const std::string key(Trim(Files::Read(*file, MaxLoginKeyFileBytes)));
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
