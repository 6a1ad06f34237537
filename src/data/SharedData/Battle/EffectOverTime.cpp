/*
 * Compares two effects field by field and lists an effect's fields by name. The comparison covers
 * six of the seven listed fields, so a new field has to be added to both functions by hand.
 */
#include "data/SharedData/Battle/EffectOverTime.h"

namespace Vorlen::inline Data {

bool EffectOverTime::ValueEquals(const EffectOverTime& other) const {
    return type == other.type && value == other.value && interval == other.interval && duration == other.duration &&
           startDelay == other.startDelay && unitGroupFilter == other.unitGroupFilter;
}

void EffectOverTime::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("value", value);
    fields.Add("interval", interval);
    fields.Add("duration", duration);
    fields.Add("startDelay", startDelay);
    fields.Add("overwriteExistingEffect", overwriteExistingEffect);
    fields.Add("unitGroupFilter", unitGroupFilter);
}

}  // namespace Vorlen::inline Data
