#pragma once

#include <cstdint>
#include <string>

namespace messages::client {
class FinishBattleRequest;
}

namespace Vorlen::Net {

/// What the server compares with a finished battle's `checksum`: it ties the report to one build and one session.
std::string BattleChecksum(uint64_t buildNumber, const std::string& sessionId,
                           const messages::client::FinishBattleRequest& report);

}  // namespace Vorlen::Net
