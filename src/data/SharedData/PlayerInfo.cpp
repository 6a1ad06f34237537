/*
 * Describes the logged-in player and reads the session's number out of the session id.
 */
#include "data/SharedData/PlayerInfo.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace Vorlen::inline Data {

// Takes the part after the first underscore: "ab_00012" gives 12, while "a_b_3" gives 0, as its
// second part is "b".
int32_t PlayerInfo::GetSessionNumber() const {
    const auto parts = Split(sessionId, '_');
    if (parts.size() < 2) return 0;
    // from_chars skips no white space, so it has to go first.
    const std::string_view digits = Trim(parts[1]);
    const char* const end = digits.data() + digits.size();
    int32_t number = 0;
    // The whole part must be a number: "12x" stops at the x and gives 0. A number too large for
    // int32_t leaves `number` at 0.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

void PlayerInfo::Describe(Fields& fields) {
    fields.Add("displayName", displayName);
    fields.Add("id", id);
    fields.Add("sessionId", sessionId);
    fields.Add("avatarId", avatarId);
}

}  // namespace Vorlen::inline Data
