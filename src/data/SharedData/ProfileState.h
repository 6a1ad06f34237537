#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A canned profile for one side of a challenge.
struct ProfileState {
    int32_t level = 0;
    std::vector<UnitState> units;

    /// A unit that is not listed is logged and taken to be of level 1.
    UnitState GetUnitStateForLink(const LinkToUnit& unitLink) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
