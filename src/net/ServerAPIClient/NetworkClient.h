#pragma once

#include "engine/scene/Component.h"
#include "net/ServerAPIClient/Packets/ToClientPacket.h"
#include "net/Transport/Connection.h"

namespace Vorlen::Net {

/// Holds one connection to the game server at a time, and hands its packets to the main thread once per frame.
class NetworkClient final : public Component {
public:
    Event<ToClientPacket> OnDataReceivedEvent;

    /// Takes the place of any earlier connection.
    void StartConnection(const std::string& ip, uint16_t port);
    /// What has arrived is still delivered, and then the disconnected notice.
    void StopConnection();
    /// Stops the connection and hears no more of it.
    void DropConnection() { connection.reset(); }

    void Send(std::shared_ptr<const Protobuf::Client::ToServer> message);

private:
    void OnUpdate() override;
    void OnDestroy() override { DropConnection(); }

    std::shared_ptr<Connection> connection;
};

}  // namespace Vorlen::Net
