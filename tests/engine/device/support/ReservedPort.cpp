/*
 * Binds a TCP socket to port 0 on loopback, so that the system picks a free port, and reads back
 * which one it was.
 */
#include "engine/device/support/ReservedPort.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace Vorlen::Testing {

ReservedPort::ReservedPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "Cannot open a socket") {
    const int on = 1;
    // Has to come before bind; on Linux both sockets need the option to share a port.
    setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ThrowSystemError("Cannot reserve a port");
    }
    port = ntohs(address.sin_port);
}

}  // namespace Vorlen::Testing
