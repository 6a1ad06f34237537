/*
 * Joins five values without separators, hashes the text with MD5 and puts the digest in upper
 * case. The order of the values is part of the result.
 */
#include "net/ServerAPIClient/BattleChecksum.h"

#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "net/Protobuf/client.pb.h"

namespace Vorlen::Net {

using messages::client::FinishBattleRequest;

std::string BattleChecksum(uint64_t buildNumber, const std::string& sessionId, const FinishBattleRequest& report) {
    // The battle's result goes in by its enum name, not its number, so renaming that enum value
    // changes the checksum.
    return ToUpper(Digest::Md5(Format("{0}{1}{2}{3}{4}", buildNumber, sessionId, report.battle_id(),
                                      FinishBattleRequest::Result_Name(report.result()), report.replay_data())));
}

}  // namespace Vorlen::Net
