#pragma once

#include "battle/DiscreteBattle/Units/UnitList.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

struct SpotFilter;

/// One step in choosing whom a skill aims at or a perk acts on. It may only remove candidates or reorder them.
class BaseRule : public Component {
public:
    virtual void WarmUp() {}
    virtual void ProcessRule(UnitShell& skillUser, UnitList& candidates) = 0;
    /// True for a rule that keeps a candidate or not by the candidate and the user alone, whatever the others are. Such
    /// rules may run in any order.
    virtual bool JudgesEachAlone() const { return false; }
    /// For such a rule: narrows a search of the battle's spots toward the candidates that it keeps. True when the
    /// filter then keeps just those; otherwise it lets more by, and the rule must still run on what the search finds.
    /// It reads no more of the user than who it is, its side and whether it is under friendly fire: the narrowing
    /// is kept while those stay.
    virtual bool Narrow(const UnitShell&, SpotFilter&) const { return false; }
};

}  // namespace Vorlen::Battle
