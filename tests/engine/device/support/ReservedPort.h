#pragma once

#include <cstdint>

#include "engine/base/FileDescriptor.h"

namespace Vorlen::Testing {

/// Holds a free loopback port for as long as it lives, without listening on it. A server that binds the port with
/// SO_REUSEADDR may listen there, also in another process, and come back after a stop, while no other socket can take
/// the port in between.
class ReservedPort {
public:
    ReservedPort();

    uint16_t Get() const { return port; }

private:
    FileDescriptor socket;
    uint16_t port = 0;
};

}  // namespace Vorlen::Testing
