/*
 * Serves one peer's socket with a single poll loop, Pump, which the serving thread enters from
 * Receive and Flush. Other threads touch only the state under the mutex: they append to the queue
 * or mark the connection closed, then signal the event so that the poll wakes and takes notice.
 * Incoming bytes collect in the frame reader, which the serving thread uses without the lock.
 * Closing is a flag here, and the socket itself stays open until the object is destroyed.
 */
#include "devserver/Connection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <array>
#include <cerrno>
#include <utility>

#include "engine/base/Log.h"

namespace Vorlen::DevServer {

namespace {

constexpr size_t readChunkSize = 16'384;
/// The system would let it grow to megabytes for a peer that does not read, beyond the queue's limit.
constexpr int systemSendBufferSize = 262'144;

// Rounds up, so that a poll does not end just short of the deadline and spin: 0.4 ms left gives 1,
// a deadline already past gives 0. The greatest time point stands for no deadline, which poll
// takes as -1.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    if (deadline == std::chrono::steady_clock::time_point::max()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
}

}  // namespace

bool IsRetryable() {
    return errno == EINTR || errno == EAGAIN;
}

Connection::Connection(std::unique_ptr<TcpSocket> socket, const Limits& limits)
    : socket(std::move(socket)), limits(limits), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "Cannot make an event") {
    setsockopt(this->socket->Descriptor().Get(), SOL_SOCKET, SO_SNDBUF, &systemSendBufferSize,
               sizeof systemSendBufferSize);
}

bool Connection::Receive(Protobuf::Message& message) {
    // Sets the flag and reads isClosed under one lock, so HangUpWhileWaiting either closes before
    // the next message is taken or finds the thread busy.
    const auto setWaiting = [this](bool waiting) {
        const std::lock_guard lock(mutex);
        isWaiting = waiting;
        // Requests that have already arrived are not carried out once the peer has been hung up on.
        return !isClosed;
    };
    if (!setWaiting(true)) return false;
    Clock::time_point frameStart = Clock::now();
    while (!reader.Take(message)) {
        const Clock::time_point login = isAdmitted ? Clock::time_point::max() : arrived + limits.arrival;
        const Clock::time_point stalled = reader.IsEmpty() ? Clock::time_point::max() : frameStart + limits.stall;
        const bool wasEmpty = reader.IsEmpty();
        if (!Pump(POLLIN, std::min(login, stalled),
                  login <= stalled ? "did not log in in time" : "stalled in the middle of a frame")) {
            return false;
        }
        // The stall limit counts from the first bytes of a frame. Later bytes do not move the
        // start, so a peer that trickles a frame still runs out of time.
        if (wasEmpty) frameStart = Clock::now();
    }
    setWaiting(false);
    return true;
}

void Connection::Send(const Protobuf::Message& message) {
    const std::string frame = Net::MakeFrame(message);
    {
        const std::lock_guard lock(mutex);
        if (isClosed) return;
        // An empty queue takes a frame of any size. With a limit of 100 bytes, a first frame of
        // 150 is queued, and one more byte before it has been written in full ends the connection.
        if (!queued.empty() && queued.size() + frame.size() > limits.queuedBytes)
            return End("lets its answers pile up");
        // Without this, the idle time before the first queued byte would count as a stall.
        if (queued.empty()) lastTaken = Clock::now();
        queued += frame;
    }
    eventfd_write(wake.Get(), 1);
}

void Connection::Flush() {
    while (Pump(0, Clock::time_point::max(), "")) {
        const std::lock_guard lock(mutex);
        if (queued.empty()) return;
    }
}

void Connection::Close() {
    const std::lock_guard lock(mutex);
    End("");
}

bool Connection::HangUpWhileWaiting() {
    const std::lock_guard lock(mutex);
    if (!isWaiting && !isClosed) return false;
    End("");
    return true;
}

bool Connection::Pump(short events, Clock::time_point deadline, std::string_view lateness) {
    Clock::time_point writeDeadline = Clock::time_point::max();
    {
        const std::lock_guard lock(mutex);
        if (isClosed) return false;
        if (!queued.empty()) {
            writeDeadline = lastTaken + limits.stall;
            events |= POLLOUT;
        }
    }
    // Reached from Flush when nothing is queued: there is nothing to wait for.
    if (events == 0) return true;

    std::array<pollfd, 2> waits{{{wake.Get(), POLLIN, 0}, {socket->Descriptor().Get(), events, 0}}};
    if (poll(waits.data(), waits.size(), MillisecondsUntil(std::min(deadline, writeDeadline))) < 0) {
        if (IsRetryable()) return true;
        ThrowSystemError("Cannot wait for a connection");
    }
    if (waits[0].revents != 0) {
        eventfd_t count = 0;
        // Resets the counter, since the next poll would otherwise return at once.
        eventfd_read(wake.Get(), &count);
    }
    const short ready = waits[1].revents;
    if ((ready & POLLOUT) && !WriteSome()) return false;
    // Flush does not ask for POLLIN, so a hang-up or error ends it here without a read.
    if ((ready & (POLLIN | POLLHUP | POLLERR)) && !((events & POLLIN) && ReadSome())) return false;

    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(mutex);
    if (now >= deadline) End(lateness);
    if (!queued.empty() && now >= lastTaken + limits.stall) End("does not take its answers");
    return !isClosed;
}

bool Connection::WriteSome() {
    const std::lock_guard lock(mutex);
    // Another thread may have closed the connection and cleared the queue since the poll.
    if (isClosed) return false;
    const ssize_t count = send(socket->Descriptor().Get(), queued.data(), queued.size(), MSG_NOSIGNAL);
    if (count < 0) return IsRetryable();
    queued.erase(0, static_cast<size_t>(count));
    lastTaken = Clock::now();
    return true;
}

bool Connection::ReadSome() {
    std::array<char, readChunkSize> chunk;
    const ssize_t count = recv(socket->Descriptor().Get(), chunk.data(), chunk.size(), 0);
    if (count < 0) return IsRetryable();
    // Zero bytes mean that the peer has closed its side.
    if (count == 0) return false;
    reader.Append({chunk.data(), static_cast<size_t>(count)});
    if (isAdmitted || reader.Size() <= limits.greetingBytes) return true;
    const std::lock_guard lock(mutex);
    End("sent a large frame before logging in");
    return false;
}

void Connection::End(std::string_view misdeed) {
    // The first call decides the reason; later ones neither log nor signal again.
    if (std::exchange(isClosed, true)) return;
    queued.clear();
    if (!misdeed.empty()) {
        Log::Warning("Hung up on a peer that {0}", misdeed);
        // A reset, so that the system too drops what the peer has not taken.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket->Descriptor().Get(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    }
    eventfd_write(wake.Get(), 1);
}

}  // namespace Vorlen::DevServer
