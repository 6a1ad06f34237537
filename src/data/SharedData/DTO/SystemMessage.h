#pragma once

#include <string>

namespace Vorlen::inline Data {

/// An announcement from the server.
struct SystemMessage {
    std::string message;
    std::string longDescription;
};

}  // namespace Vorlen::inline Data
