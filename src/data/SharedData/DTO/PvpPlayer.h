#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/PvpRating.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// An opponent on the ladder.
struct PvpPlayer {
    uint64_t id = 0;
    std::string nickname;
    PvpRating rating;
    uint64_t ladderPosition = 0;
    std::map<LinkToUnit, uint32_t> buildingsAmounts;  ///< Not part of the JSON form.
    uint32_t level = 0;
    uint32_t index = 0;
    std::string avatarId;

    void Describe(Fields& fields);
};

struct PvpOpponentsList {
    std::vector<PvpPlayer> players;
    uint64_t nextRefreshTime = 0;  ///< Server time.
};

}  // namespace Vorlen::inline Data
