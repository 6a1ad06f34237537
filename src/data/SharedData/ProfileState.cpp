/*
 * Looks up a unit's state in a canned profile and describes the profile to Fields.
 */
#include "data/SharedData/ProfileState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(ProfileState);

UnitState ProfileState::GetUnitStateForLink(const LinkToUnit& unitLink) const {
    const auto found = std::ranges::find(units, unitLink, &UnitState::linkToUnit);
    if (found != units.end()) return *found;
    Log::Error("Can't find unit in profile with id: {0}", unitLink);
    return {unitLink, 1, 0};
}

void ProfileState::Describe(Fields& fields) {
    fields.Add("level", level);
    fields.Add("units", units);
}

}  // namespace Vorlen::inline Data
