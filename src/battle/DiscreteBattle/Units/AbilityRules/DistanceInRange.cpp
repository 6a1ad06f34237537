#include "battle/DiscreteBattle/Units/AbilityRules/DistanceInRange.h"

#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(DistanceInRange);

void DistanceInRange::Describe(Fields& fields) {
    BaseRule::Describe(fields);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
}

void DistanceInRange::ProcessRule(UnitShell& skillUser, UnitList& candidates) {
    const int max = skillUser.TryOverrideMaxAttackRange().value_or(maxDistance);
    const int nearest = minDistance * minDistance;
    UnitFilters::KeepIf(candidates,
                        [max, nearest, cell = skillUser.Cell(), width = skillUser.Width()](const UnitShell& unit) {
                            const int distance = (unit.Cell() - cell).SqrMagnitude();
                            const int reach = max + (unit.Width() + width + 1) / 2;
                            return (distance <= reach * reach) & (distance >= nearest);
                        });
}

}  // namespace Vorlen::Battle
