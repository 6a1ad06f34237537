#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "devserver/Connection.h"
#include "devserver/Places.h"

namespace Vorlen::DevServer {

/// Listens on a loopback port and serves each connection on a thread of its own, until it is destroyed. Newcomers and
/// peers that have logged in have places of their own (see `Places`).
class SocketServer {
public:
    /// Returns when the connection has ended. An exception ends only that connection.
    using Serve = std::function<void(Connection&)>;

    SocketServer(uint16_t port, const Limits& limits, Serve serve);
    ~SocketServer();

    uint16_t Port() const { return listener.Port(); }
    /// Hangs up on everyone.
    void CutConnections();
    /// On the connection's thread, once its peer has logged in. Hangs up, and gives false, when there is no place.
    bool Admit(Connection& connection);

private:
    struct Guest {
        /// Null once it has been served.
        std::unique_ptr<Connection> connection;
        std::jthread thread;
    };

    void AcceptGuests();
    void ServeGuest(Guest& guest);

    const Limits limits;
    const Serve serve;
    TcpListener listener;
    std::mutex mutex;
    std::list<Guest> guests;
    Places places;
    std::thread acceptor;
};

}  // namespace Vorlen::DevServer
