#include "battle/DiscreteBattle/Units/Skills/Dash.h"

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

void Dash::Describe(Fields& fields, std::string_view maxDistanceName) {
    fields.Add("moveTicksPer10Cells", moveTicksPer10Cells);
    fields.Add("adjacentPositionSearchRadius", adjacentPositionSearchRadius);
    fields.Add("adjacentPositionSearchAttempts", adjacentPositionSearchAttempts);
    fields.Add(maxDistanceName, maxDistance);
}

bool Dash::Plan(UnitShell& unit, UnitShell& target) {
    from = unit.Cell();
    to = BattleHelper::FindLandingPosition(unit, target, maxDistance, adjacentPositionSearchRadius,
                                           adjacentPositionSearchAttempts);
    return to != from;
}

void Dash::Land(UnitShell& unit, bool pushOthers) const {
    unit.Relocate(to);
    // With the bonus the unit is stronger than itself, and so is pushed too. Recorded battles depend on that.
    if (pushOthers) unit.Navigation().PushOccupants(&unit, true, 1);
}

}  // namespace Vorlen::Battle
