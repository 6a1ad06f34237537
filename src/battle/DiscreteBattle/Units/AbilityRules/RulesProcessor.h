#pragma once

#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"

namespace Vorlen::Battle {

class BattleTracker;
class DistanceInRange;

/// Applies the rules of its object in the order of their components.
class RulesProcessor final : public Component {
public:
    /// Collects the rules; only the first call counts.
    void WarmUp();
    /// Skips `applied`, a rule that the candidates were chosen by already.
    void Process(UnitShell& skillUser, UnitList& candidates, const BaseRule* applied = nullptr) const;
    /// Fills the list with the living units that the rules keep, in the order placed.
    void ProcessLivingUnits(const BattleTracker& tracker, UnitShell& skillUser, UnitList& candidates) const;
    const DistanceInRange* LeadingRange() const { return leadingRange; }

private:
    bool rulesInitialized = false;
    std::vector<BaseRule*> skillRules;
    /// A range among the first rules that judge each candidate alone. It could run first.
    const DistanceInRange* leadingRange = nullptr;
};

/// A working copy of a skill's or a perk's template under `parent`, with its rules warmed up.
template <class T>
T& InstantiateWithRules(const T& original, SceneObject& parent) {
    T& copy = *Instantiate(original, parent.Position(), parent.WorldRotation(), &parent);
    if (auto* rules = copy.template GetComponent<RulesProcessor>()) rules->WarmUp();
    return copy;
}

}  // namespace Vorlen::Battle
