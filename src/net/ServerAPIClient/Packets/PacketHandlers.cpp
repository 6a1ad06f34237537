/*
 * Routes messages that answer no request to the wrapper's events by their type. A handler first
 * checks that the expected body is there, because protobuf would otherwise return default values
 * that look like real data. Failures are logged and the message is dropped.
 */
#include "net/ServerAPIClient/Packets/PacketHandlers.h"

#include "net/Protobuf/client.pb.h"
#include "net/ServerAPIClient/ServerAPIWrapper.h"

namespace Vorlen::Net::PacketHandlers {
namespace {

using namespace Protobuf;

// Protobuf gives an empty name for a number outside the enumeration, so an unknown type 99 is
// logged as "99".
std::string TypeName(const Client::ToClient& message) {
    const std::string& name = Client::MsgType_Name(message.type());
    return name.empty() ? std::to_string(message.type()) : name;
}

void ReportMissingBody(const Client::ToClient& message) {
    Log::Error("Message of type {0} has no body", TypeName(message));
}

void PingPongHandler(ServerAPIWrapper& wrapper, const Client::ToClient& message) {
    if (!message.has_pingpong()) {
        Log::Error("Pingpong data is null! Maybe server sent a message without MsgType (pingpong is default 0)");
        return;
    }
    wrapper.OnTimeReceived.Raise(message.pingpong().server_time());
}

void ProfileChangesHandler(ServerAPIWrapper& wrapper, const Client::ToClient& message) {
    // One test covers both levels: if profile_changes is absent, its default instance has no
    // profile either.
    if (!message.profile_changes().has_profile()) return ReportMissingBody(message);
    wrapper.OnPartialProfileReceived.Raise(message.profile_changes().profile());
}

void UpdateRequiredHandler(ServerAPIWrapper& wrapper, const Client::ToClient& message) {
    if (!message.has_scheduled_update()) return ReportMissingBody(message);
    wrapper.OnScheduledUpdateReceived.Raise(message.scheduled_update().scheduled_update_time());
}

}  // namespace

void Handle(ServerAPIWrapper& wrapper, const Client::ToClient& message) {
    switch (message.type()) {
        case Client::PING_PONG:
            return PingPongHandler(wrapper, message);
        case Client::PROFILE_CHANGES:
            return ProfileChangesHandler(wrapper, message);
        case Client::SCHEDULED_UPDATE:
            return UpdateRequiredHandler(wrapper, message);
        case Client::ANOTHER_LOGIN_DETECTED:
            // This type is its own news, so no body is checked.
            return wrapper.OnAnotherLoginDetected.Raise();
        default:
            Log::Error("packet handler for message type {0} not found", TypeName(message));
    }
}

}  // namespace Vorlen::Net::PacketHandlers
