/*
 * Answers a question about a whole unit by asking its perks.
 */
#include "data/SharedData/DTO/UnitFull.h"

#include <algorithm>

namespace Vorlen::inline Data {

// One willing perk is enough, and a unit without perks gives false. The call is virtual, so a
// derived perk may decide for itself; no pointer in the list may be null.
bool UnitFull::IgnoresSpawnZone() const {
    return std::ranges::any_of(perks, &Perk::IgnoreSpawnZone);
}

}  // namespace Vorlen::inline Data
