#pragma once

#include <chrono>

#include <memory>
#include <optional>

#include "engine/device/TcpSocket.h"
#include "net/Protobuf/client.pb.h"
#include "net/Transport/Frames.h"

namespace Vorlen::Testing {

/// A connection to one of the local server's ports, worked frame by frame, for a peer that behaves as no program of
/// ours does. Every wait gives up after `patience`.
class WirePeer {
public:
    static constexpr std::chrono::seconds patience{10};

    /// Connects at once. The small receive buffer lets a peer that does not read make the server queue sooner.
    explicit WirePeer(uint16_t port, bool hasSmallBuffer = false);

    void Send(const Protobuf::Message& message) { SendBytes(Net::MakeFrame(message)); }
    /// False when the server has hung up.
    bool SendBytes(std::string_view bytes);
    /// The next message, or false when the server has hung up. Throws when nothing comes in time.
    bool Receive(Protobuf::Message& message);
    /// Ends every wait on it, from any thread.
    void Interrupt() { socket.Interrupt(); }
    /// Skips what comes until the server hangs up; false when it has not within `within`.
    bool WaitForHangUp(std::chrono::milliseconds within = patience);

private:
    /// False when nothing can be read within `within`.
    bool WaitForBytes(std::chrono::milliseconds within);

    TcpSocket socket;
    Net::FrameReader reader;
};

/// A player who has logged in on the game's port, with a device of that name.
std::unique_ptr<WirePeer> LogInPlayer(uint16_t port, const std::string& device, bool hasSmallBuffer = false);
/// Sends the request, if there is one, and gives the next message that is no push. Throws when the server hangs up.
Protobuf::Client::ToClient Ask(WirePeer& player, const std::optional<Protobuf::Client::ToServer>& request);

}  // namespace Vorlen::Testing
