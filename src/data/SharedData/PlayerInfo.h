#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Who is logged in.
struct PlayerInfo {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.PlayerInfo";

    std::string displayName;
    uint64_t id = 0;
    std::string sessionId;  ///< A text, an underscore and the session's number.
    std::string avatarId;

    bool IsFirstSession() const { return sessionId.ends_with("_00001"); }
    /// 0 when the session id holds none.
    int32_t GetSessionNumber() const;

    bool operator==(const PlayerInfo&) const = default;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
