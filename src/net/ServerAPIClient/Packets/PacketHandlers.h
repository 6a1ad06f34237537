#pragma once

#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Net {

class ServerAPIWrapper;

namespace PacketHandlers {

/// Raises the wrapper's event for a message that answers no request.
void Handle(ServerAPIWrapper& wrapper, const Protobuf::Client::ToClient& message);

}  // namespace PacketHandlers
}  // namespace Vorlen::Net
