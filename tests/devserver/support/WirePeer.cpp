/*
 * Speaks to the server over a bare socket, so that a test can send broken bytes, stop reading or
 * wait to be cut off. Receive() gathers chunks in the frame reader until it holds a whole message;
 * bytes beyond that stay there for the next call. LogInPlayer() and Ask() build ordinary requests
 * on top of this.
 */
#include "devserver/support/WirePeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <array>

#include "engine/base/Format.h"
#include "net/support/Messages.h"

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
        // The patience starts anew with each chunk, so a message that trickles in may take longer
        // in total.
        if (!WaitForBytes(patience)) throw std::runtime_error("The server did not answer in time");
        const size_t count = socket.Read(chunk);
        if (count == 0) return false;
        reader.Append({chunk.data(), count});
    }
    return true;
}

bool WirePeer::WaitForHangUp(std::chrono::milliseconds within) {
    // The deadline is set once, so a server that keeps sending cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::array<char, 65'536> chunk;
    try {
        while (WaitForBytes(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))) {
            if (socket.Read(chunk) == 0) return true;
        }
    } catch (const std::system_error&) {
        return true;  // Reset by the server.
    }
    return false;
}

bool WirePeer::WaitForBytes(std::chrono::milliseconds within) {
    pollfd wait{socket.Descriptor().Get(), POLLIN, 0};
    // A negative time would make poll wait without end, so a deadline already passed becomes 0,
    // which only looks. A hang-up counts as readable too; the read that follows then gives 0
    // bytes.
    return poll(&wait, 1, static_cast<int>(std::max<int64_t>(within.count(), 0))) > 0;
}

std::unique_ptr<WirePeer> LogInPlayer(uint16_t port, const std::string& device, bool hasSmallBuffer) {
    auto player = std::make_unique<WirePeer>(port, hasSmallBuffer);
    player->Send(MessageFrom<Protobuf::Client::ToServer>(
        Format("type: LOGIN login {{ device_id: '{0}' build_number: 1 }", device)));
    // Without a request, Ask() just waits for the answer to the login sent above.
    if (!Ask(*player, std::nullopt).has_login()) throw std::runtime_error("The login was refused");
    return player;
}

Protobuf::Client::ToClient Ask(WirePeer& player, const std::optional<Protobuf::Client::ToServer>& request) {
    if (request) player.Send(*request);
    Protobuf::Client::ToClient message;
    // Profile changes are pushes that may come before the answer, so they are skipped.
    do {
        if (!player.Receive(message)) throw std::runtime_error("The server hung up");
    } while (message.type() == Protobuf::Client::PROFILE_CHANGES);
    return message;
}

}  // namespace Vorlen::Testing
