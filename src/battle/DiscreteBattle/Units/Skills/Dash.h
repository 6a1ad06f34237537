#pragma once

#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

class UnitShell;

/// The way from a unit to a cell beside its target, which a jump or a charge covers in one go.
struct Dash {
    int moveTicksPer10Cells = 10;
    int adjacentPositionSearchRadius = 2;
    int adjacentPositionSearchAttempts = 10;
    int maxDistance = 10;

    Vector3Int from;
    Vector3Int to;

    /// Lists the settings among those of the skill, which has its own name for the greatest distance.
    void Describe(Fields& fields, std::string_view maxDistanceName);

    /// False when there is nowhere to go.
    bool Plan(UnitShell& unit, UnitShell& target);
    Vector3Int Offset() const { return to - from; }
    int Ticks() const { return FloorToInt(Offset().Magnitude() * static_cast<float>(moveTicksPer10Cells)) / 10; }
    Vector3 PointAt(float progress) const { return Lerp(from.ToVector3(), to.ToVector3(), progress); }
    void Land(UnitShell& unit, bool pushOthers) const;
};

}  // namespace Vorlen::Battle
