#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/FileDescriptor.h"

namespace Vorlen::inline Engine {

/// A manual-reset event that also ends waits on a socket. Once set, from any thread, it stays set.
class StopSignal {
public:
    StopSignal();

    void Set();
    /// Blocks until the socket is ready for the poll `events`; false when the signal is set.
    bool WaitFor(const FileDescriptor& socket, short events) const;

private:
    FileDescriptor event;
};

/// One end of a TCP connection, for threads that may block. One thread may read while another writes, and a third
/// may end both with `Interrupt`. Failures are thrown as std::runtime_error.
class TcpSocket {
public:
    /// False when interrupted. The name lookup is the one wait that cannot be.
    bool Connect(const std::string& host, uint16_t port);
    /// Waits for some bytes and returns their count: 0 at the end of the stream, or when interrupted.
    size_t Read(std::span<char> buffer);
    /// Writes all the bytes; false when interrupted.
    bool Write(std::string_view bytes);
    /// Ends every wait, now and later.
    void Interrupt() { stop.Set(); }
    /// Hangs up ahead of destruction. No thread may still be reading or writing.
    void Close() { socket = {}; }
    /// For a wait of one's own on this and more; the socket never blocks. `Interrupt` does not reach such a wait.
    const FileDescriptor& Descriptor() const { return socket; }

private:
    friend class TcpListener;

    void Adopt(FileDescriptor connected);

    FileDescriptor socket;
    StopSignal stop;
};

/// Takes TCP connections on the loopback address.
class TcpListener {
public:
    /// Port 0 picks a free one.
    explicit TcpListener(uint16_t port);

    uint16_t Port() const;
    /// Waits for the next connection; null when interrupted.
    std::unique_ptr<TcpSocket> Accept();
    void Interrupt() { stop.Set(); }

private:
    FileDescriptor socket;
    StopSignal stop;
};

}  // namespace Vorlen::inline Engine
