/*
 * Builds the range test once for the user and then judges each candidate by its cell and width.
 */
#include "battle/DiscreteBattle/Units/AbilityRules/DistanceInRange.h"

#include "battle/DiscreteBattle/Units/UnitFilters.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(DistanceInRange);

void DistanceInRange::Describe(Fields& fields) {
    BaseRule::Describe(fields);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
}

void DistanceInRange::ProcessRule(UnitShell& skillUser, UnitList& candidates) {
    // With a maximum of 10, a user of width 2 reaches a unit of width 1 at 12 cells.
    UnitFilters::KeepIf(candidates,
                        [test = For(skillUser)](const UnitShell& unit) { return test(unit.Cell(), unit.Width()); });
}

}  // namespace Vorlen::Battle
