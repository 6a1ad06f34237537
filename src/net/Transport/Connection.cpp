/*
 * Runs one TCP connection on two threads and exchanges messages with its owner through locked
 * queues. The sender thread connects, starts the receiver and then writes queued messages as
 * frames, while the receiver turns incoming frames into packets. The owner collects packets with
 * TakePackets, so no callback reaches it from these threads. Whichever side ends first calls Stop,
 * which ends the other.
 */
#include "net/Transport/Connection.h"

#include <google/protobuf/message.h>

#include <condition_variable>

#include "engine/base/Log.h"
#include "engine/device/TcpSocket.h"
#include "net/Transport/Frames.h"
#include "net/Transport/MessageText.h"

namespace Vorlen::Net {

/// What the owner and the two threads share. The sender thread keeps it alive.
class Connection::Channel {
public:
    void RunSender(const std::string& host, uint16_t port, const Protobuf::Message& prototype) {
        std::thread receiver;
        try {
            if (socket.Connect(host, port) && Open()) {
                receiver = std::thread([&] { RunReceiver(prototype); });
                WriteUntilStopped();
                Log::Info("[TX] network shutdown");
            }
        } catch (const std::exception& failure) {
            // Under the lock, so that a sender whose owner has let it go writes nothing into a log that may be gone.
            const std::lock_guard lock(mutex);
            if (!isStopped) Log::Warning("[TX] Exception: {0}", failure.what());
        }
        // The order matters: the receiver is stopped and joined before the socket it reads from is
        // closed. The disconnected notice is thus the last packet, after all received data, and it
        // also comes when the connection never opened.
        Stop();
        if (receiver.joinable()) receiver.join();
        socket.Close();
        Deliver({.isDisconnectedEvent = true});
    }

    // A message may be queued before the connection is open and is written once it is. After a
    // stop it stays unsent.
    void Send(std::shared_ptr<const Protobuf::Message> message) {
        const std::lock_guard lock(mutex);
        sendingQueue.push_back(std::move(message));
        senderHasWork.notify_one();
    }

    void Stop() {
        const std::lock_guard lock(mutex);
        isStopped = true;
        socket.Interrupt();
        senderHasWork.notify_one();
    }

    bool WasOpened() {
        const std::lock_guard lock(mutex);
        return wasOpened;
    }

    std::vector<Packet> TakePackets() {
        const std::lock_guard lock(mutex);
        return std::exchange(receivingQueue, {});
    }

private:
    /// False when a stop came first.
    bool Open() {
        const std::lock_guard lock(mutex);
        // Set under the same lock as the stop flag. Once the destructor has called Stop, WasOpened
        // can no longer change, so its choice between join and detach holds.
        wasOpened = !isStopped;
        if (wasOpened) receivingQueue.push_back({.isConnectedEvent = true});
        return wasOpened;
    }

    void WriteUntilStopped() {
        while (const auto message = WaitForMessage()) {
            const std::string frame = MakeFrame(*message);
            if (!socket.Write(frame)) return;
            Log::Info("[TX] size {0}, data: {1}", frame.size() - packetHeaderSize, MessageText(*message));
        }
    }

    /// Null once stopped.
    std::shared_ptr<const Protobuf::Message> WaitForMessage() {
        std::unique_lock lock(mutex);
        senderHasWork.wait(lock, [this] { return isStopped || !sendingQueue.empty(); });
        // A stop goes before waiting messages, so those still in the queue are dropped.
        if (isStopped) return nullptr;
        auto message = std::move(sendingQueue.front());
        sendingQueue.pop_front();
        return message;
    }

    void RunReceiver(const Protobuf::Message& prototype) {
        try {
            FrameReader reader;
            while (true) {
                // Each pass needs a new message, because the packet shares ownership of the last
                // one with the owner.
                const std::shared_ptr<Protobuf::Message> message(prototype.New());
                const auto size = reader.Receive(socket, *message);
                if (!size) break;
                Log::Info("[RX] size {0}, data: {1}", *size, MessageText(*message));
                Deliver({.data = message});
            }
        } catch (const std::exception& failure) {
            Log::Warning("[RX] Exception: {0}", failure.what());
        }
        // Wakes the sender if it is waiting for a message, so that it can finish and join this
        // thread.
        Stop();
    }

    void Deliver(Packet packet) {
        const std::lock_guard lock(mutex);
        receivingQueue.push_back(std::move(packet));
    }

    TcpSocket socket;
    std::mutex mutex;
    std::condition_variable senderHasWork;
    std::deque<std::shared_ptr<const Protobuf::Message>> sendingQueue;
    std::vector<Packet> receivingQueue;
    bool isStopped = false;
    bool wasOpened = false;
};

// The prototype is passed by reference and must outlive both threads, even a sender that the
// destructor has detached. The host is copied into the thread.
Connection::Connection(const std::string& host, uint16_t port, const Protobuf::Message& prototype)
    : channel(std::make_shared<Channel>()), sender(&Channel::RunSender, channel, host, port, std::cref(prototype)) {}

Connection::~Connection() {
    Stop();
    // The threads of an open connection end at once. One that is not open yet may be held in a name lookup.
    if (channel->WasOpened()) {
        sender.join();
    } else {
        sender.detach();
    }
}

void Connection::Send(std::shared_ptr<const Protobuf::Message> message) {
    channel->Send(std::move(message));
}

void Connection::Stop() {
    channel->Stop();
}

std::vector<Connection::Packet> Connection::TakePackets() {
    return channel->TakePackets();
}

}  // namespace Vorlen::Net
