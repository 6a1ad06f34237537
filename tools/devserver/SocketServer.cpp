#include "devserver/SocketServer.h"

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

SocketServer::SocketServer(uint16_t port, const Limits& limits, Serve serve)
    : limits(limits),
      serve(std::move(serve)),
      listener(port),
      acceptor([this] { Log::Guard([this] { AcceptGuests(); }); }) {}

SocketServer::~SocketServer() {
    listener.Interrupt();
    acceptor.join();
    CutConnections();
    for (Guest& guest : guests) guest.thread.join();
}

void SocketServer::CutConnections() {
    const std::lock_guard lock(mutex);
    for (const Guest& guest : guests) {
        if (guest.connection) guest.connection->Close();
    }
}

void SocketServer::AcceptGuests() {
    while (auto socket = listener.Accept()) {
        const std::lock_guard lock(mutex);
        std::erase_if(guests, [](const Guest& guest) { return !guest.connection; });
        // A crowd of idle or half-sent connections would otherwise cost a thread and a buffer each.
        if (guests.size() >= limits.connections) {
            if (!std::exchange(isFull, true)) Log::Warning("Turning connections away: {0} are open", guests.size());
            continue;
        }
        isFull = false;
        Guest& guest = guests.emplace_back(Guest{std::make_unique<Connection>(std::move(socket), limits)});
        guest.thread = std::jthread([this, &guest] { ServeGuest(guest); });
    }
}

void SocketServer::ServeGuest(Guest& guest) {
    try {
        serve(*guest.connection);
        guest.connection->Flush();
    } catch (const std::exception& failure) {
        Log::Warning("A connection ended: {0}", failure.what());
    }
    const std::lock_guard lock(mutex);
    guest.connection.reset();
}

}  // namespace Vorlen::DevServer
