#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/device/TcpSocket.h"

namespace Vorlen::DevServer {

/// Listens on a loopback port and serves each connection on a thread of its own, until it is destroyed.
class SocketServer {
public:
    /// Returns when the connection has ended. An exception ends only that connection.
    using Serve = std::function<void(TcpSocket&)>;

    SocketServer(uint16_t port, Serve serve);
    ~SocketServer();

    uint16_t Port() const { return listener.Port(); }
    /// Hangs up on everyone.
    void CutConnections();

private:
    struct Guest {
        /// Null once it has been served.
        std::unique_ptr<TcpSocket> socket;
        std::jthread thread;
    };

    void AcceptGuests();
    void ServeGuest(Guest& guest);

    const Serve serve;
    TcpListener listener;
    std::mutex mutex;
    std::list<Guest> guests;
    std::thread acceptor;
};

}  // namespace Vorlen::DevServer
