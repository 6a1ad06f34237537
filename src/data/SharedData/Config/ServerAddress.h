#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Where the game server listens.
struct ServerAddress {
    std::string serverAddress;
    uint16_t serverPort = 0;

    std::string ToString() const;

    void Describe(Fields& fields);
};

/// The connection's time-outs, in seconds.
struct ConnectionSettings {
    float reconnectCooldown = 1;
    float connectionTimeout = 5;
    float maxNetworkIdleTime = 10;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
