#pragma once

#include <memory>

#include "net/Protobuf/Namespaces.h"

namespace Vorlen::Net {

/// A message from the game server, or one of the two notices, which have no data.
struct ToClientPacket {
    bool isConnectedEvent = false;
    bool isDisconnectedEvent = false;
    std::shared_ptr<const Protobuf::Client::ToClient> data;
};

}  // namespace Vorlen::Net
