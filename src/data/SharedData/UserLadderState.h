/*
 * Holds a short summary of the player's PvP standing and, apart from it, the division with its
 * players.
 */
#pragma once

#include "data/SharedData/DTO/PvpRating.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct PvPInfoSummary {
    PvpRating userRating;
    bool rewardAvailable = false;

    // Compares the rating and the flag, so a reward becoming available is enough to make two
    // summaries differ.
    bool operator==(const PvPInfoSummary&) const = default;

    void Describe(Fields& fields);
};

/// The player's division of the ladder.
struct UserLadderState {
    struct PvPPlayer {
        uint64_t id = 0;
        PvpRating rating;
        int32_t ladderPosition = 0;
        int32_t level = 0;
        std::string name;
    };

    int32_t division = 0;
    // Kept apart from `players`, so updating one does not update the other.
    PvpRating userRating;
    std::vector<PvPPlayer> players;
};

}  // namespace Vorlen::inline Data
