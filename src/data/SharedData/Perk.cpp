/*
 * Adds the spawn zone flag to the fields that Component describes.
 */
#include "data/SharedData/Perk.h"

namespace Vorlen::inline Data {

void Perk::Describe(Fields& fields) {
    Component::Describe(fields);
    // This key starts with a capital, unlike the member.
    fields.Add("IgnoreSpawnZone", ignoreSpawnZone);
}

}  // namespace Vorlen::inline Data
