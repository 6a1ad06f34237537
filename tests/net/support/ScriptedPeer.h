#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "data/SharedData/Config/ServerAddress.h"
#include "engine/device/TcpSocket.h"
#include "net/Protobuf/client.pb.h"

namespace Vorlen::Testing {

/// The server's end of the game connection, worked by hand. It takes one connection at a time.
class ScriptedPeer {
public:
    ScriptedPeer();
    ~ScriptedPeer();

    ServerAddress Address() const { return {"127.0.0.1", listener.Port()}; }

    /// Runs frames until the client has sent something other than a ping.
    messages::client::ToServer Receive();
    /// A `ToClient` in protobuf's text form.
    void Send(const std::string& message);
    void SendBytes(std::string_view bytes);
    /// Hangs up.
    void Cut();

    int Pings() const { return pings; }
    int Connections() const { return connections; }

private:
    void Run();
    std::shared_ptr<TcpSocket> Current();

    TcpListener listener{0};
    std::atomic<int> pings = 0;
    std::atomic<int> connections = 0;

    std::mutex mutex;
    std::weak_ptr<TcpSocket> current;
    std::deque<messages::client::ToServer> received;
    bool isStopping = false;

    std::jthread thread;
};

}  // namespace Vorlen::Testing
