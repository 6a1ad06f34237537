/*
 * Gathers the units of an area by sending each to a random free point of its own near the centre.
 * Entry draws the point and records it both as taken and as assigned to the unit. Each refresh
 * then repeats the order, until the unit has arrived and has something to fight, when it is let
 * go. Leaving the area or the end of the ability cancels the order.
 */
#include "battle/DiscreteBattle/PlayerAbilities/GroupUp.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(GroupUp);

void GroupUp::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    fields.Add("groupUpRadius", groupUpRadius);
    fields.Add("minDistanceBetweenUnits", minDistanceBetweenUnits);
    fields.Add("searchForEmptySpaceAttempsCount", searchForEmptySpaceAttempsCount);
}

void GroupUp::ProcessStart(int tickNumber) {
    positionsBuffer.reserve(Tracker().Units().size());
    assignedPositions.reserve(Tracker().Units().size());
    BaseAbilityWithAOE::ProcessStart(tickNumber);
}

Vector3Int GroupUp::DirectionOf(int degrees) {
    if (degrees == 0 || degrees > 270) return {1, 0, 0};
    if (degrees < 90) return {1, 0, 1};
    if (degrees < 180) return {0, 0, 1};
    if (degrees == 180) return {-1, 0, 0};
    return degrees == 270 ? Vector3Int{1, 0, -1} : Vector3Int{};
}

void GroupUp::OnUnitEnter(UnitShell& unit) {
    // The assignment outlives an exit, so a unit that comes back keeps its old point, and the next
    // refresh sends it there again.
    if (std::ranges::count(assignedPositions, &unit, &Assignment::unit) > 0) return;

    // A point is drawn even when there is no attempt left to test it: the rolls that follow depend on that.
    int shift = 0;
    Vector3Int point = GetRandomPointToGo(unit.Cell(), shift);
    // If no attempt finds a free point, the unit gets no order and no assignment, and `OnUnitStay`
    // passes it over.
    for (int attempt = 0; attempt < searchForEmptySpaceAttempsCount; ++attempt) {
        if (IsFree(point, unit.Cell())) {
            positionsBuffer.push_back(point);
            assignedPositions.push_back({&unit, point});
            unit.GroupUp(point);
            return;
        }
        point = GetRandomPointToGo(unit.Cell(), shift);
    }
}

void GroupUp::OnUnitStay(UnitShell& unit) {
    const auto assigned = std::ranges::find(assignedPositions, &unit, &Assignment::unit);
    if (assigned == assignedPositions.end()) return;
    // Both must hold: a unit that has arrived but has no target is held at its point by the
    // repeated order.
    if (unit.Cell() == assigned->point && Tracker().HasUnitToAggro(unit)) {
        // Only the assignment goes. The point stays in `positionsBuffer` and still keeps later
        // units at a distance.
        assignedPositions.erase(assigned);
        unit.CancelGroupUp(Position());
    } else {
        unit.GroupUp(assigned->point);
    }
}

void GroupUp::OnUnitExit(UnitShell& unit) {
    unit.CancelGroupUp(Position());
}

Vector3Int GroupUp::GetRandomPointToGo(Vector3Int unitCell, int& shift) const {
    constexpr auto Purpose = Randomizer::EventType::RandomPushDirection;
    // Each draw uses up two shifts, 0 and 1 and then 2 and 3, so a new attempt from the same cell
    // rolls with other arguments.
    const int angle = Randomizer::Roll(unitCell, Purpose, 0, 360, shift++);
    const int distance = Randomizer::Roll(unitCell, Purpose, 0, FloorToInt(groupUpRadius.ToMeters()), shift++);
    // An angle of 30 with a distance of 4 moves the point by (4, 0, 4) from the centre.
    return Position() + DirectionOf(angle) * distance;
}

bool GroupUp::IsFree(Vector3Int point, Vector3Int unitCell) const {
    // Rounded down to whole metres, so a setting of 1.9 asks for a gap of 1.
    const auto spacing = static_cast<float>(FloorToInt(minDistanceBetweenUnits.ToMeters()));
    return Tracker().Navigation().IsWalkable(point, false) &&
           std::ranges::all_of(positionsBuffer, [&](Vector3Int taken) {
               // A taken point on the unit's own cell does not stand in its way.
               return taken == unitCell || (taken - point).Magnitude() >= spacing;
           });
}

}  // namespace Vorlen::Battle
