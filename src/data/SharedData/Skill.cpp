/*
 * Describes a skill's targeting, timing and airborne settings.
 */
#include "data/SharedData/Skill.h"

namespace Vorlen::inline Data {

void Skill::Describe(Fields& fields) {
    // Component's fields come first; a derived skill that overrides this has to call it in turn,
    // or the settings below go undescribed.
    Component::Describe(fields);
    fields.Add("lockOnTarget", lockOnTarget);
    fields.Add("rangeIndicatorRadius", rangeIndicatorRadius);
    fields.Add("skillDurationTicks", skillDurationTicks);
    fields.Add("skillCooldownTicks", skillCooldownTicks);
    fields.Add("isAirborne", isAirborne);
}

}  // namespace Vorlen::inline Data
