#pragma once

#include <cstdint>
#include <string>

namespace Vorlen::inline Data {

/// The answer to linking a platform account, which may already belong to another player.
struct LinkAccountResult {
    bool success = false;
    std::string existingAccountName;
    uint32_t existingAccountLevel = 0;
};

}  // namespace Vorlen::inline Data
