/*
 * Owns the current connection and raises one event for each packet taken from it during the frame
 * update.
 */
#include "net/ServerAPIClient/NetworkClient.h"

#include "net/Protobuf/client.pb.h"

namespace Vorlen::Net {

using Protobuf::Client::ToClient;
using Protobuf::Client::ToServer;

void NetworkClient::StartConnection(const std::string& ip, uint16_t port) {
    DropConnection();
    connection = std::make_shared<Connection>(ip, port, ToClient::default_instance());
}

void NetworkClient::StopConnection() {
    if (connection) connection->Stop();
}

void NetworkClient::Send(std::shared_ptr<const ToServer> message) {
    // Without a connection the message is discarded silently, so the caller gets no sign of it.
    if (connection) connection->Send(std::move(message));
}

void NetworkClient::OnUpdate() {
    if (!connection) return;
    // A handler may drop the connection, and with it the packets that are left.
    const std::weak_ptr<Connection> source = connection;
    for (const Connection::Packet& packet : connection->TakePackets()) {
        if (source.expired()) return;
        // The cast is unchecked and relies on the ToClient prototype given to the connection; the
        // null data of a notice stays null.
        OnDataReceivedEvent.Raise({packet.isConnectedEvent, packet.isDisconnectedEvent,
                                   std::static_pointer_cast<const ToClient>(packet.data)});
    }
}

}  // namespace Vorlen::Net
