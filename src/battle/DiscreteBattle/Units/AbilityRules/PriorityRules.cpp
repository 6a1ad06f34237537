#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// The rules that compare candidates and keep the best. Only content names them.
namespace {

/// Keeps the nearest candidate; of equals, the first.
class PickClosestTarget final : public BaseRule {
    bool visibleTargetHasHigherPriority = false;

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Add("visibleTargetHasHigherPriority", visibleTargetHasHigherPriority);
    }

    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        if (candidates.size() < 2) return;
        UnitShell* pick = Closest(skillUser, candidates, [](UnitShell&) { return true; });
        const auto isVisible = [&](UnitShell& unit) { return BattleHelper::CanSee(skillUser, unit); };
        if (visibleTargetHasHigherPriority && !isVisible(*pick)) {
            if (UnitShell* visible = Closest(skillUser, candidates, isVisible)) pick = visible;
        }
        candidates.assign(1, pick);
    }

    static UnitShell* Closest(const UnitShell& user, const UnitList& candidates, auto qualifies) {
        UnitShell* closest = nullptr;
        int least = std::numeric_limits<int>::max();
        for (UnitShell* unit : candidates) {
            const int distance = (unit->Cell() - user.Cell()).SqrMagnitude();
            if (distance >= least || !qualifies(*unit)) continue;
            closest = unit;
            least = distance;
        }
        return closest;
    }
};

/// Keeps the candidate with the most damage for the health that it has left; of equals, the last.
class PrioritizeHighDamageHealthRatioTargets final : public BaseRule {
    void ProcessRule(UnitShell&, UnitList& candidates) override {
        if (candidates.size() < 2) return;
        // Exactly three are ordered by exchanges, which let the first of two equals win. Results depend on that.
        if (candidates.size() == 3 && IsBelow(candidates[2], candidates[0])) std::swap(candidates[0], candidates[1]);
        UnitShell* best = candidates.front();
        for (UnitShell* unit : candidates) {
            if (!IsBelow(unit, best)) best = unit;
        }
        candidates.assign(1, best);
    }

    /// No damage over no health is not a number, and counts as the lowest.
    static bool IsBelow(UnitShell* unit, UnitShell* other) {
        const float ratio = Ratio(*unit);
        const float otherRatio = Ratio(*other);
        return std::isnan(ratio) ? !std::isnan(otherRatio) : ratio < otherRatio;
    }

    static float Ratio(UnitShell& unit) {
        return static_cast<float>(unit.Stats().damage) / static_cast<float>(unit.HealthCurrent().Value());
    }
};

/// Keeps only the last soldier on foot, if there is one.
class PrioritizeMovingTargets final : public BaseRule {
    void ProcessRule(UnitShell&, UnitList& candidates) override {
        const auto walks = [](const UnitShell* unit) { return unit->Stats().unitType == UnitType::WalkingUnit; };
        const auto last = std::find_if(candidates.rbegin(), candidates.rend(), walks);
        if (last != candidates.rend()) candidates = {*last};
    }
};

/// Keeps the members of a group or, when there are none, the first candidate.
class PrioritizeTargetsOfGroup final : public BaseRule {
    LinkToUnitGroup group;
    std::shared_ptr<const UnitGroup> unitGroup;

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Required("group", group);
    }

    void WarmUp() override { unitGroup = UnitFilters::LoadGroup(group); }

    void ProcessRule(UnitShell&, UnitList& candidates) override {
        if (candidates.empty()) return;
        UnitShell* first = candidates.front();
        UnitFilters::ByUnitGroup(candidates, unitGroup.get());
        if (candidates.empty()) candidates.push_back(first);
    }
};

VORLEN_COMPONENT(PickClosestTarget);
VORLEN_COMPONENT(PrioritizeHighDamageHealthRatioTargets);
VORLEN_COMPONENT(PrioritizeMovingTargets);
VORLEN_COMPONENT(PrioritizeTargetsOfGroup);

}  // namespace

}  // namespace Vorlen::Battle
