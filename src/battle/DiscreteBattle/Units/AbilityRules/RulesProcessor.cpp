/*
 * Picks units by an ordered list of rules, and hands as many of the first rules as it can to the
 * battle's spots as one narrowed filter. WarmUp has to come first, as it collects the rules and
 * splits off the leading ones. A search then narrows the filter, lets the spots select by it, and
 * runs the rules from the first unsettled one on over the resulting list. The const searches share
 * the last narrowing and write to it.
 */
#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"

#include <algorithm>

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/AbilityRules/DistanceInRange.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(RulesProcessor);

void RulesProcessor::WarmUp() {
    if (rulesInitialized) return;
    // Set before the rules are warmed up, so that a nested call returns at once.
    rulesInitialized = true;
    skillRules = GetComponents<BaseRule>();
    for (BaseRule* rule : skillRules) rule->WarmUp();
    leadingRules.reserve(skillRules.size());
    for (const BaseRule* rule : skillRules) {
        // A rule that compares candidates depends on who is still in the list, so nothing behind
        // it may move ahead of it. A filter run before a nearest-target rule could make that rule
        // pick a unit that it would otherwise have passed over.
        if (!rule->JudgesEachAlone()) break;
        leadingRules.push_back(rule);
        if (!leadingRange) leadingRange = dynamic_cast<const DistanceInRange*>(rule);
    }
}

inline const RulesProcessor::Narrowing* RulesProcessor::Narrow(const UnitShell& skillUser,
                                                               const SpotFilter& filter) const {
    if (leadingRules.empty()) return nullptr;
    const bool friendlyFire = skillUser.HasEffect(EffectOverTimeType::FriendlyFire);
    // The user's address alone is not enough: its side or its friendly fire effect may have
    // changed since the last narrowing.
    const bool repeated = lastNarrowing && lastNarrowing->user == &skillUser &&
                          lastNarrowing->side == skillUser.Faction() && lastNarrowing->friendlyFire == friendlyFire &&
                          lastNarrowing->given == filter;
    if (!repeated) NarrowAnew(skillUser, friendlyFire, filter);
    return &*lastNarrowing;
}

void RulesProcessor::Process(UnitShell& skillUser, UnitList& candidates, size_t firstRule) const {
    // Stops as soon as the list is empty, so that no rule is called without candidates.
    for (size_t index = firstRule; index < skillRules.size() && !candidates.empty(); ++index) {
        skillRules[index]->ProcessRule(skillUser, candidates);
    }
}

void RulesProcessor::ProcessLivingUnits(const BattleTracker& tracker, UnitShell& skillUser,
                                        UnitList& candidates) const {
    const std::optional<size_t> settled = SelectNear(tracker, skillUser, {}, candidates);
    // Without a leading rule the list is still untouched here, so it takes all living units and
    // every rule runs from index 0.
    if (!settled) tracker.GetLivingUnits(candidates);
    Process(skillUser, candidates, settled.value_or(0));
}

std::optional<size_t> RulesProcessor::SelectNear(const BattleTracker& tracker, const UnitShell& skillUser,
                                                 const SpotFilter& filter, UnitList& toFill) const {
    const Narrowing* narrowing = Narrow(skillUser, filter);
    if (!narrowing) return std::nullopt;
    if (leadingRange) {
        tracker.Spots().Select(leadingRange->For(skillUser), narrowing->narrowed, toFill, vacancy);
    } else {
        tracker.Spots().Select(narrowing->narrowed, toFill);
    }
    return narrowing->settled;
}

size_t RulesProcessor::CountLivingUnits(const BattleTracker& tracker, UnitShell& skillUser, size_t most) const {
    // Where the spots do every rule, the search can stop at the last unit counted.
    const Narrowing* narrowing = leadingRange ? Narrow(skillUser, {}) : nullptr;
    // A single unsettled rule could still drop units, and the spots' count would then be too high.
    // In that case the full list is built and cut to the limit.
    if (narrowing && narrowing->settled == skillRules.size()) {
        return tracker.Spots().Count(leadingRange->For(skillUser), narrowing->narrowed, most, lastCounted);
    }
    ScratchUnits kept;
    ProcessLivingUnits(tracker, skillUser, kept);
    return std::min(kept.size(), most);
}

UnitShell* RulesProcessor::FindLivingUnit(const BattleTracker& tracker, UnitShell& skillUser,
                                          const UnitTest& test) const {
    // Where the spots do every rule, the search can stop at the first unit that passes.
    const Narrowing* narrowing = Narrow(skillUser, {});
    if (narrowing && narrowing->settled == skillRules.size()) {
        const UnitSpots& spots = tracker.Spots();
        const SpotFilter& filter = narrowing->narrowed;
        return leadingRange ? spots.Find(leadingRange->For(skillUser), filter, test) : spots.Find(filter, test);
    }
    ScratchUnits kept;
    ProcessLivingUnits(tracker, skillUser, kept);
    const auto found = std::ranges::find_if(kept, [&](const UnitShell* unit) { return test(*unit); });
    return found != kept.end() ? *found : nullptr;
}

void RulesProcessor::NarrowAnew(const UnitShell& skillUser, bool friendlyFire, const SpotFilter& filter) const {
    Narrowing& narrowing = lastNarrowing.emplace(&skillUser, skillUser.Faction(), friendlyFire, filter, filter, 0);
    bool exact = true;
    for (const BaseRule* rule : leadingRules) {
        // Rules behind an inexact one still narrow the filter, which leaves fewer units to read,
        // but no longer count as settled. If the first of three is exact, the second not and the
        // third exact, settled is 1, and Process runs the second and third on the list. The range
        // counts as exact because the callers give it to the spots separately.
        exact &= rule == leadingRange || rule->Narrow(skillUser, narrowing.narrowed);
        narrowing.settled += exact ? 1 : 0;
    }
}

}  // namespace Vorlen::Battle
