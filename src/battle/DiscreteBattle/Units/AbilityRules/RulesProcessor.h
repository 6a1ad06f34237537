#pragma once

#include <optional>

#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"

namespace Vorlen::Battle {

class BattleTracker;
class DistanceInRange;

/// Applies the rules of its object in the order of their components.
class RulesProcessor final : public Component {
public:
    /// Collects the rules; only the first call counts.
    void WarmUp();
    /// From the rule at `firstRule` on.
    void Process(UnitShell& skillUser, UnitList& candidates, size_t firstRule = 0) const;
    /// Fills the list with the living units that the rules keep, in the order placed.
    void ProcessLivingUnits(const BattleTracker& tracker, UnitShell& skillUser, UnitList& candidates) const;
    /// Fills the list, in the order placed, with the units that the filter lets by and that the first rules, those
    /// that judge each candidate alone, could keep. Gives how many of the first rules need not run on the list;
    /// nothing, with the list untouched, when the first rule judges the candidates together.
    std::optional<size_t> SelectNear(const BattleTracker& tracker, const UnitShell& skillUser, const SpotFilter& filter,
                                     UnitList& toFill) const;
    /// How many units `ProcessLivingUnits` would give, counted no further than `most`.
    size_t CountLivingUnits(const BattleTracker& tracker, UnitShell& skillUser, size_t most) const;
    /// The first of the units that `ProcessLivingUnits` would give that passes the test, or null.
    UnitShell* FindLivingUnit(const BattleTracker& tracker, UnitShell& skillUser, const UnitTest& test) const;
    /// Where the last `SelectNear` by range that found nobody near was made.
    const UnitSpots::Vacancy& NearVacancy() const { return vacancy; }

private:
    /// The last narrowing, for the user as it was then and the filter that it was given.
    struct Narrowing {
        const UnitShell* user;
        Factions side;
        bool friendlyFire;
        SpotFilter given;
        SpotFilter narrowed;  ///< By the first rules.
        size_t settled;       ///< How many of them in a row it and the range's test do exactly.
    };

    /// The narrowing of the filter for the user, kept from the last one where it stands; null without a first rule
    /// that judges each candidate alone.
    const Narrowing* Narrow(const UnitShell& skillUser, const SpotFilter& filter) const;
    /// Narrows the filter for the user anew, and keeps what it found as the last narrowing.
    void NarrowAnew(const UnitShell& skillUser, bool friendlyFire, const SpotFilter& filter) const;

    bool rulesInitialized = false;
    std::vector<BaseRule*> skillRules;
    /// The first rules, as long as each judges every candidate alone. They could run first, and in any order.
    std::vector<const BaseRule*> leadingRules;
    /// A range among them: the battle's spots can tell which units it keeps without reading most of the others.
    const DistanceInRange* leadingRange = nullptr;
    mutable std::optional<Narrowing> lastNarrowing;
    /// Where the last search that found nobody near was made.
    mutable UnitSpots::Vacancy vacancy;
    /// The units of the last count that the spots did alone: most often the next count finds them again.
    mutable UnitList lastCounted;
};

/// A working copy of a skill's or a perk's template under `parent`, with its rules warmed up.
template <class T>
T& InstantiateWithRules(const T& original, SceneObject& parent) {
    T& copy = *Instantiate(original, parent.Position(), parent.WorldRotation(), &parent);
    if (auto* rules = copy.template GetComponent<RulesProcessor>()) rules->WarmUp();
    return copy;
}

}  // namespace Vorlen::Battle
