#include "devserver/support/WirePeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <array>

namespace Vorlen::Testing {

WirePeer::WirePeer(uint16_t port, bool hasSmallBuffer) {
    if (!socket.Connect("127.0.0.1", port)) throw std::runtime_error("Cannot connect");
    if (hasSmallBuffer) {
        const int size = 4096;
        setsockopt(socket.Descriptor().Get(), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
}

bool WirePeer::SendBytes(std::string_view bytes) {
    try {
        return socket.Write(bytes);
    } catch (const std::system_error&) {
        return false;
    }
}

bool WirePeer::Receive(Protobuf::Message& message) {
    std::array<char, 4096> chunk;
    while (!reader.Take(message)) {
        if (!WaitForBytes(patience)) throw std::runtime_error("The server did not answer in time");
        const size_t count = socket.Read(chunk);
        if (count == 0) return false;
        reader.Append({chunk.data(), count});
    }
    return true;
}

bool WirePeer::WaitForHangUp(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::array<char, 65'536> chunk;
    try {
        while (WaitForBytes(std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()))) {
            if (socket.Read(chunk) == 0) return true;
        }
    } catch (const std::system_error&) {
        return true;  // Reset by the server.
    }
    return false;
}

bool WirePeer::WaitForBytes(std::chrono::milliseconds within) {
    pollfd wait{socket.Descriptor().Get(), POLLIN, 0};
    return poll(&wait, 1, static_cast<int>(std::max<int64_t>(within.count(), 0))) > 0;
}

}  // namespace Vorlen::Testing
