#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"
#include "data/SharedData/Cm/Cm.h"

namespace Vorlen::Battle {

/// Sends each unit that enters to a point of its own near the centre, and holds it there until it finds an enemy.
class GroupUp final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;
    void ProcessStart(int tickNumber) override;

    /// The step for an angle from 0 to 359. Each part of the true direction is rounded up, so they are skewed.
    static Vector3Int DirectionOf(int degrees);

private:
    struct Assignment {
        UnitShell* unit;
        Vector3Int point;
    };

    void OnUnitEnter(UnitShell& unit) override;
    void OnUnitStay(UnitShell& unit) override;
    void OnUnitExit(UnitShell& unit) override;

    Vector3Int GetRandomPointToGo(Vector3Int unitCell, int& shift) const;
    bool IsFree(Vector3Int point, Vector3Int unitCell) const;

    Cm groupUpRadius;
    Cm minDistanceBetweenUnits;
    int searchForEmptySpaceAttempsCount = 100;

    std::vector<Vector3Int> positionsBuffer;  ///< Every point ever handed out.
    std::vector<Assignment> assignedPositions;
};

}  // namespace Vorlen::Battle
