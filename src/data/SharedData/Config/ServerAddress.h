#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Where the game server listens.
struct ServerAddress {
    /// The document that names the game server holds a host and a port.
    static constexpr size_t MaxDocumentBytes = 64 * 1024;

    std::string serverAddress;
    uint16_t serverPort = 0;

    /// Reads that document, as it came from `location`. When it cannot, it logs why and throws.
    static ServerAddress FromDocument(std::string_view document, std::string_view location);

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
