#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class BattleTracker;
class UnitShell;

/// Something that a hit effect or a perk on the same object sets off at a unit.
class CustomUnitBehaviour : public Component {
public:
    virtual void Trigger(UnitShell& source, UnitShell& target, BattleTracker& battleTracker) = 0;
};

}  // namespace Vorlen::Battle
