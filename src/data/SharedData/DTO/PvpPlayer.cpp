/*
 * Registers the fields of a ladder opponent; rating is a nested record with fields of its own.
 */
#include "data/SharedData/DTO/PvpPlayer.h"

namespace Vorlen::inline Data {

void PvpPlayer::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("nickname", nickname);
    fields.Add("rating", rating);
    fields.Add("ladderPosition", ladderPosition);
    fields.Add("level", level);
    fields.Add("index", index);
    fields.Add("avatarId", avatarId);
}

}  // namespace Vorlen::inline Data
