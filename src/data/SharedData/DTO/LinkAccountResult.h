#pragma once

#include <cstdint>
#include <string>

namespace Vorlen::inline Data {

/// The answer to linking a platform account, which may already belong to another player.
struct LinkAccountResult {
    bool success = false;
    std::string existingAccountName;
    uint32_t existingAccountLevel = 0;
    /// Issued with a success, where the platform does not prove the account itself.
    std::string accountProof;
};

}  // namespace Vorlen::inline Data
