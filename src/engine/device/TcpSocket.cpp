/*
 * Offers TCP calls that wait like blocking ones but can be cut short. The sockets themselves never
 * block: waiting is done in StopSignal::WaitFor, which polls the socket beside an event. Once Set
 * has been called, a wait returns false, and the interrupted call answers with false, zero or
 * null, whereas real failures throw. Connect and Accept both hand their descriptor to Adopt.
 */
#include "engine/device/TcpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <cerrno>
#include <system_error>

namespace Vorlen::inline Engine {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

FileDescriptor OpenSocket(int family) {
    return {socket(family, SOCK_STREAM | socketFlags, 0), "Cannot open a socket"};
}

void Enable(const FileDescriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Get(), level, option, &on, sizeof on);
}

// Returns for an interrupted or not yet possible call, so that the caller's loop goes round again.
// It reads errno, so nothing that may change it can stand between the failed call and this one.
void ThrowUnlessRetryable(const char* action) {
    if (errno != EINTR && errno != EAGAIN) ThrowSystemError(action);
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> Resolve(const std::string& host, uint16_t port) {
    addrinfo hints{};
    // Without a socket type, the same address could be listed several times, once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses)) {
        throw std::runtime_error("Cannot resolve " + host + ": " + gai_strerror(error));
    }
    return {addresses, freeaddrinfo};
}

}  // namespace

StopSignal::StopSignal() : event(eventfd(0, EFD_CLOEXEC), "Cannot make an event") {}

void StopSignal::Set() {
    eventfd_write(event.Get(), 1);
}

bool StopSignal::WaitFor(const FileDescriptor& socket, short events) const {
    pollfd waits[] = {{event.Get(), POLLIN, 0}, {socket.Get(), events, 0}};
    while (poll(waits, std::size(waits), -1) < 0) ThrowUnlessRetryable("Cannot wait for a socket");
    // The event is polled but not read, so it stays set and later waits end at once too. True may
    // also mean that the socket has failed; the caller's next call on it then reports the cause.
    return waits[0].revents == 0;
}

bool TcpSocket::Connect(const std::string& host, uint16_t port) {
    const auto addresses = Resolve(host, port);
    int error = 0;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        FileDescriptor candidate = OpenSocket(address->ai_family);
        error = connect(candidate.Get(), address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS || error == EINTR) {
            // A connection under way makes the socket writable once it is settled, well or badly,
            // and SO_ERROR then holds zero or the cause. A refused address leads to the next one;
            // the error thrown at the end is that of the last.
            if (!stop.WaitFor(candidate, POLLOUT)) return false;
            socklen_t size = sizeof error;
            getsockopt(candidate.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
        }
        if (error == 0) {
            Adopt(std::move(candidate));
            return true;
        }
    }
    throw std::system_error(error, std::generic_category(), "Cannot connect to " + host + ":" + std::to_string(port));
}

void TcpSocket::Adopt(FileDescriptor connected) {
    socket = std::move(connected);
    // Messages are small and each is waited for, so holding one back to fill a packet only adds delay.
    Enable(socket, IPPROTO_TCP, TCP_NODELAY);
}

size_t TcpSocket::Read(std::span<char> buffer) {
    while (stop.WaitFor(socket, POLLIN)) {
        if (const ssize_t count = recv(socket.Get(), buffer.data(), buffer.size(), 0); count >= 0) {
            return static_cast<size_t>(count);
        }
        ThrowUnlessRetryable("Cannot read from the connection");
    }
    // Zero is also what recv gives when the peer has closed its side, so the result does not tell
    // the two apart.
    return 0;
}

bool TcpSocket::Write(std::string_view bytes) {
    while (!bytes.empty() && stop.WaitFor(socket, POLLOUT)) {
        if (const ssize_t count = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); count >= 0) {
            // The system may take only a part: of 1000 bytes it may accept 600, and the other 400
            // go in the next round. A stop in between returns false with the first part already
            // sent.
            bytes.remove_prefix(static_cast<size_t>(count));
        } else {
            ThrowUnlessRetryable("Cannot write to the connection");
        }
    }
    return bytes.empty();
}

TcpListener::TcpListener(uint16_t port) : socket(OpenSocket(AF_INET)) {
    Enable(socket, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which Port then reads back from the socket.
    address.sin_port = htons(port);
    if (bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.Get(), SOMAXCONN) != 0) {
        ThrowSystemError("Cannot listen on port " + std::to_string(port));
    }
}

uint16_t TcpListener::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::unique_ptr<TcpSocket> TcpListener::Accept() {
    constexpr const char* action = "Cannot accept a connection";
    while (stop.WaitFor(socket, POLLIN)) {
        if (const int accepted = accept4(socket.Get(), nullptr, nullptr, socketFlags); accepted >= 0) {
            auto connection = std::make_unique<TcpSocket>();
            connection->Adopt({accepted, action});
            return connection;
        }
        // A client that gave up before it was accepted is no failure of the listener, so the wait
        // goes on.
        if (errno != ECONNABORTED) ThrowUnlessRetryable(action);
    }
    return nullptr;
}

}  // namespace Vorlen::inline Engine
