#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Net {

/// One TCP connection that carries framed messages, with a sender thread and a receiver thread of its own. Nothing
/// here makes its owner wait for the network. The queues belong to this one connection: nothing passes to the next.
class Connection {
public:
    /// A received message, or a notice that the connection has opened or ended.
    struct Packet {
        bool isConnectedEvent = false;
        bool isDisconnectedEvent = false;
        std::shared_ptr<const Protobuf::Message> data;
    };

    /// Starts to connect. Incoming frames are read as messages of the type of `prototype`, a default instance.
    Connection(const std::string& host, uint16_t port, const Protobuf::Message& prototype);
    ~Connection();

    void Send(std::shared_ptr<const Protobuf::Message> message);
    /// Ends the connection; what is not yet written is dropped.
    void Stop();

    /// What has arrived since the last call. Over a connection's life that is a connected notice, if the connect
    /// succeeded, then the messages, then exactly one disconnected notice.
    std::vector<Packet> TakePackets();

private:
    class Channel;

    std::shared_ptr<Channel> channel;
    std::thread sender;
};

}  // namespace Vorlen::Net
