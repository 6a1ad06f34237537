#pragma once

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

/// One step in choosing whom a skill aims at or a perk acts on. It may only remove candidates or reorder them.
class BaseRule : public Component {
public:
    virtual void WarmUp() {}
    virtual void ProcessRule(UnitShell& skillUser, UnitList& candidates) = 0;
    /// True for a rule that keeps a candidate or not by the candidate and the user alone, whatever the others are. Such
    /// rules may run in any order.
    virtual bool JudgesEachAlone() const { return false; }
};

}  // namespace Vorlen::Battle
