/*
 * Turns protobuf messages into length-prefixed frames and back. Bytes read from a socket collect
 * in the reader's buffer until a frame is complete. That frame is then parsed and removed, and
 * what follows it stays as the start of the next.
 */
#include "net/Transport/Frames.h"

#include <arpa/inet.h>
#include <google/protobuf/message.h>

#include <cstring>

#include "engine/base/Format.h"
#include "engine/device/TcpSocket.h"

namespace Vorlen::Net {
namespace {

constexpr size_t readChunkMaxSize = 1024;

}  // namespace

std::string MakeFrame(const Protobuf::Message& message) {
    const std::string bytes = message.SerializeAsString();
    const uint32_t header = htonl(static_cast<uint32_t>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(&header), packetHeaderSize) + bytes;
}

std::optional<size_t> FrameReader::Take(Protobuf::Message& message) {
    if (buffer.size() < packetHeaderSize) return std::nullopt;
    uint32_t header = 0;
    std::memcpy(&header, buffer.data(), packetHeaderSize);
    const auto length = static_cast<int32_t>(ntohl(header));
    if (length < 0) throw std::runtime_error(Format("[RX] packet's declared size is negative: {0}", length));

    // A message of 300 bytes has the header 00 00 01 2C, so frameSize is 304. A length of 0 makes
    // a whole frame of 4 bytes.
    const size_t frameSize = packetHeaderSize + static_cast<size_t>(length);
    // The cap lets an oversized frame reach the check below once maxBufferSize bytes are here,
    // instead of waiting for all of it.
    if (buffer.size() < std::min(frameSize, maxBufferSize)) return std::nullopt;
    if (frameSize > maxBufferSize) {
        throw std::runtime_error(
            Format("[RX] packet's declared size more than maximum allowed: {0} bytes", maxBufferSize));
    }
    if (!message.ParseFromArray(buffer.data() + packetHeaderSize, length)) {
        throw std::runtime_error("[RX] packet is not a valid " + message.GetTypeName());
    }
    buffer.erase(0, frameSize);
    return frameSize;
}

std::optional<size_t> FrameReader::Receive(TcpSocket& socket, Protobuf::Message& message) {
    std::array<char, readChunkMaxSize> chunk;
    while (true) {
        // Comes before the read because the last chunk may have held several frames.
        if (const auto size = Take(message)) return size;
        const size_t count = socket.Read(chunk);
        if (count == 0) return std::nullopt;
        Append({chunk.data(), count});
    }
}

}  // namespace Vorlen::Net
