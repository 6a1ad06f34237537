#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Protobuf/Namespaces.h"

namespace Vorlen::inline Engine {
class TcpSocket;
}

namespace Vorlen::Net {

/// A frame is a signed 32-bit length, most significant byte first, and then that many bytes of one message.
inline constexpr size_t packetHeaderSize = 4;
/// The largest frame that is accepted, its header included.
inline constexpr size_t maxBufferSize = 4'194'304;

std::string MakeFrame(const Protobuf::Message& message);

/// Cuts a stream into messages, however its bytes were split or joined on the way. After a std::runtime_error, for a
/// frame that is too large or is no such message, the stream is of no further use.
class FrameReader {
public:
    void Append(std::string_view bytes) { buffer.append(bytes); }
    /// After `Take` gave nothing: whether no frame has begun.
    bool IsEmpty() const { return buffer.empty(); }
    /// Of the bytes that have not yet been taken.
    size_t Size() const { return buffer.size(); }

    /// Parses the next frame and gives its size; nothing while some of its bytes are missing.
    std::optional<size_t> Take(Protobuf::Message& message);
    /// The same, but waits for the bytes; nothing at the end of the stream.
    std::optional<size_t> Receive(TcpSocket& socket, Protobuf::Message& message);

private:
    std::string buffer;
};

}  // namespace Vorlen::Net
