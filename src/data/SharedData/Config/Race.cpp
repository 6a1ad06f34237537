/*
 * Supplies an empty Describe, as a race has no fields.
 */
#include "data/SharedData/Config/Race.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Race);

void Race::Describe(Fields&) {}

}  // namespace Vorlen::inline Data
