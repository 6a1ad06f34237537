/*
 * Plays the server on a thread of its own, where Run accepts connections in turn and sorts
 * incoming frames into pings and received messages. The test's thread takes those messages with
 * Receive and writes to the current socket. The mutex guards received, current and isStopping,
 * which both threads use.
 */
#include "net/support/ScriptedPeer.h"

#include "net/Transport/Frames.h"
#include "net/support/Messages.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {

using namespace Protobuf;

ScriptedPeer::ScriptedPeer() : thread([this] { Run(); }) {}

ScriptedPeer::~ScriptedPeer() {
    const std::lock_guard lock(mutex);
    // Under the lock, Run has either published its socket, which is interrupted below, or will see
    // isStopping and return. The lock ends with this body, before the thread member is joined;
    // held longer, it could block Run for good.
    isStopping = true;
    listener.Interrupt();
    if (const auto socket = current.lock()) socket->Interrupt();
}

void ScriptedPeer::Run() {
    while (const std::shared_ptr<TcpSocket> socket = listener.Accept()) {
        {
            const std::lock_guard lock(mutex);
            if (isStopping) return;
            current = socket;
        }
        ++connections;
        try {
            Net::FrameReader reader;
            for (Client::ToServer message; reader.Receive(*socket, message);) {
                const std::lock_guard lock(mutex);
                if (message.ByteSizeLong() == 0) {
                    ++pings;
                } else {
                    received.push_back(message);
                }
            }
        } catch (const std::system_error&) {
            // The client hung up with bytes unread.
        }
    }
}

std::shared_ptr<TcpSocket> ScriptedPeer::Current() {
    // Throws std::bad_weak_ptr when there is no connection, since Run holds the owning pointer.
    const std::lock_guard lock(mutex);
    return std::shared_ptr(current);
}

Client::ToServer ScriptedPeer::Receive() {
    WaitForNetwork([this] {
        const std::lock_guard lock(mutex);
        return !received.empty();
    });
    const std::lock_guard lock(mutex);
    Client::ToServer message = received.front();
    received.pop_front();
    return message;
}

void ScriptedPeer::Send(const std::string& message) {
    SendBytes(Net::MakeFrame(MessageFrom<Client::ToClient>(message)));
}

void ScriptedPeer::SendBytes(std::string_view bytes) {
    Current()->Write(bytes);
}

void ScriptedPeer::Cut() {
    Current()->Interrupt();
}

}  // namespace Vorlen::Testing
