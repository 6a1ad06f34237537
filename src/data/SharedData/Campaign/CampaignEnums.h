/*
 * Declares the campaign results and two separate numberings of players. They must not be cast into
 * one another: AIPlayer1 is 101 in CampaignPlayerType but 1 in PvEPlayerType, and Neutral is 0 in
 * one and -1 in the other.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(CampaignResultType, int32_t, UserWon, UserLost);
VORLEN_ENUM(CampaignPlayerType, uint32_t, Neutral = 0, User = 1, AIPlayer1 = 101, AIPlayer2 = 102, AIPlayer3 = 103,
            AIPlayer4 = 104, AIPlayer5 = 105);
VORLEN_ENUM(PvEPlayerType, int32_t, Neutral = -1, UserPlayer = 0, AIPlayer1 = 1, AIPlayer2 = 2, AIPlayer3 = 3,
            AIPlayer4 = 4, AIPlayer5 = 5);

}  // namespace Vorlen::inline Data
