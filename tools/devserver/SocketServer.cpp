#include "devserver/SocketServer.h"

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

SocketServer::SocketServer(uint16_t port, const Limits& limits, Serve serve)
    : limits(limits), serve(std::move(serve)), listener(port), places(this->limits), acceptor([this] {
          Log::Guard([this] { AcceptGuests(); });
      }) {}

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

bool SocketServer::Admit(Connection& connection) {
    if (places.Admit(&connection)) {
        connection.Admit();
        return true;
    }
    connection.Close();
    return false;
}

void SocketServer::AcceptGuests() {
    while (auto socket = listener.Accept()) {
        const std::lock_guard lock(mutex);
        std::erase_if(guests, [](const Guest& guest) { return !guest.connection; });
        auto connection = std::make_unique<Connection>(std::move(socket), limits);
        // A crowd of idle or half-sent connections would otherwise cost a thread and a buffer each.
        if (!places.Arrive(connection.get(), [&waiting = *connection] { return waiting.HangUpWhileWaiting(); })) {
            continue;
        }
        Guest& guest = guests.emplace_back(Guest{std::move(connection)});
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
    places.Leave(guest.connection.get());
    guest.connection.reset();
}

}  // namespace Vorlen::DevServer
