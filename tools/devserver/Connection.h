#pragma once

#include <chrono>
#include <memory>
#include <mutex>

#include "devserver/Options.h"
#include "engine/device/TcpSocket.h"
#include "net/Transport/Frames.h"

namespace Vorlen::DevServer {

/// After a call on a socket that never blocks has failed: whether it is worth another try.
bool IsRetryable();

/// One peer of a server, read by the one thread that serves it. Anything sent is queued and written while that thread
/// waits for the next frame, so that no thread ever waits on a peer that does not read. A peer that overruns the
/// `Limits` is hung up on.
class Connection {
public:
    Connection(std::unique_ptr<TcpSocket> socket, const Limits& limits);

    /// On the serving thread: the next message. False once the connection is over: the peer hung up, did not log in in
    /// time, let a frame or the answers stall, or was hung up on. Throws for a frame that is too large or is no such
    /// message.
    bool Receive(Protobuf::Message& message);
    /// On any thread, and never waits. Messages sent from one thread reach the peer in that order.
    void Send(const Protobuf::Message& message);
    /// On the serving thread, once it is done: writes what is left, for as long as the peer keeps reading.
    void Flush();
    /// On any thread: ends the connection. Nothing more is written.
    void Close();
    /// On any thread: ends the connection, unless the serving thread is busy with what the peer sent. Nothing is
    /// logged. False when it was busy.
    bool HangUpWhileWaiting();
    /// On the serving thread, once the peer has logged in: frames up to the protocol's limit, and silence for as long
    /// as the peer likes.
    void Admit() { isAdmitted = true; }

private:
    using Clock = std::chrono::steady_clock;

    /// Waits for the socket to be ready for `events` or for queued bytes, and reads or writes what it can. False when
    /// the connection is over; after `deadline`, it hangs up, naming the `lateness`.
    bool Pump(short events, Clock::time_point deadline, std::string_view lateness);
    bool WriteSome();
    bool ReadSome();
    /// With the mutex held. Logs the `misdeed`, if there is one, and resets the connection.
    void End(std::string_view misdeed);

    const std::unique_ptr<TcpSocket> socket;
    const Limits& limits;
    /// Wakes the serving thread's wait when something is sent or the connection closed.
    const FileDescriptor wake;
    Net::FrameReader reader;
    bool isAdmitted = false;
    const Clock::time_point arrived = Clock::now();
    /// When the peer last took some of the queued bytes, or they began to wait.
    Clock::time_point lastTaken;

    std::mutex mutex;
    std::string queued;
    bool isClosed = false;
    /// For what the peer sends next: from the start, and in `Receive`.
    bool isWaiting = true;
};

}  // namespace Vorlen::DevServer
