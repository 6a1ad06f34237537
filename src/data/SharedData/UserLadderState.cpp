/*
 * Describes the rating summary; UserLadderState has no description of its own.
 */
#include "data/SharedData/UserLadderState.h"

namespace Vorlen::inline Data {

void PvPInfoSummary::Describe(Fields& fields) {
    fields.Add("userRating", userRating);
    fields.Add("rewardAvailable", rewardAvailable);
}

}  // namespace Vorlen::inline Data
