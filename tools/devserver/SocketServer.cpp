#include "devserver/SocketServer.h"

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

SocketServer::SocketServer(uint16_t port, Serve serve)
    : serve(std::move(serve)), listener(port), acceptor([this] { Log::Guard([this] { AcceptGuests(); }); }) {}

SocketServer::~SocketServer() {
    listener.Interrupt();
    acceptor.join();
    CutConnections();
    for (Guest& guest : guests) guest.thread.join();
}

void SocketServer::CutConnections() {
    const std::lock_guard lock(mutex);
    for (const Guest& guest : guests) {
        if (guest.socket) guest.socket->Interrupt();
    }
}

void SocketServer::AcceptGuests() {
    while (auto socket = listener.Accept()) {
        const std::lock_guard lock(mutex);
        std::erase_if(guests, [](const Guest& guest) { return !guest.socket; });
        Guest& guest = guests.emplace_back(Guest{std::move(socket)});
        guest.thread = std::jthread([this, &guest] { ServeGuest(guest); });
    }
}

void SocketServer::ServeGuest(Guest& guest) {
    try {
        serve(*guest.socket);
    } catch (const std::exception& failure) {
        Log::Warning("A connection ended: {0}", failure.what());
    }
    const std::lock_guard lock(mutex);
    guest.socket.reset();
}

}  // namespace Vorlen::DevServer
