#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/AbilityRules/BaseRule.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/DiscreteBattle/Units/UnitSpots.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

// The rules that judge each candidate by itself, or the user alone. Only content names them.
namespace {

/// Keeps the candidates inside a sector around the way that the user was placed.
class AngleInRange final : public BaseRule {
    int sector = 120;  ///< Degrees.

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Add("sector", sector);
    }

    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        UnitFilters::KeepIf(candidates, [&](const UnitShell& unit) {
            return Angle((unit.Cell() - skillUser.Cell()).ToVector3(), skillUser.Forward()) <=
                   static_cast<float>(sector >> 1);
        });
    }
};

/// Removes the user.
class ExcludeMyself : public BaseRule {
    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override { std::erase(candidates, &skillUser); }
    bool JudgesEachAlone() const override { return true; }
    bool Narrow(const UnitShell& skillUser, SpotFilter& filter) const override {
        if (filter.except && filter.except != &skillUser) return false;
        filter.except = &skillUser;
        return true;
    }
};

/// The same, under the name that reads well on a perk.
class ExcludeOwner final : public ExcludeMyself {};

/// Keeps the allowed sides. A user under friendly fire allows its own.
class FilterByFaction final : public BaseRule {
    bool allowAllies = false;
    bool allowEnemies = false;

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Add("allowAllies", allowAllies);
        fields.Add("allowEnemies", allowEnemies);
    }

    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        const auto remove = [&](Factions side) {
            UnitFilters::KeepIf(candidates, [side](const UnitShell& unit) { return unit.Faction() != side; });
        };
        if (!allowAllies && !skillUser.HasEffect(EffectOverTimeType::FriendlyFire)) remove(skillUser.Faction());
        if (!allowEnemies) remove(skillUser.EnemyFaction());
    }
    bool JudgesEachAlone() const override { return true; }
    bool Narrow(const UnitShell& skillUser, SpotFilter& filter) const override {
        bool exact = true;
        if (!allowAllies && !skillUser.HasEffect(EffectOverTimeType::FriendlyFire)) {
            exact &= filter.DropSide(skillUser.Faction());
        }
        if (!allowEnemies) exact &= filter.DropSide(skillUser.EnemyFaction());
        return exact;
    }
};

/// Keeps the members of a group.
class FilterByUnitGroup final : public BaseRule {
    LinkToUnitGroup unitGroupLink;
    std::shared_ptr<const UnitGroup> unitGroup;

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Required("unitGroupLink", unitGroupLink);
    }

    void WarmUp() override { unitGroup = UnitFilters::LoadGroup(unitGroupLink); }
    void ProcessRule(UnitShell&, UnitList& candidates) override {
        UnitFilters::ByUnitGroup(candidates, unitGroup.get());
    }
    bool JudgesEachAlone() const override { return true; }
    bool Narrow(const UnitShell&, SpotFilter& filter) const override { return filter.AddGroup(unitGroup.get()); }
};

/// Leaves nobody once the user has locked on to a target.
class HasNoLockedTargets final : public BaseRule {
    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        if (skillUser.HasLockedTarget()) candidates.clear();
    }
};

/// Keeps the candidates whose line from the user soon meets an enemy building.
class OtherUnitInTheLine final : public BaseRule {
    int pathPredictionCells = 5;  ///< The index of the last cell of the line that counts.

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Add("pathPredictionCells", pathPredictionCells);
    }

    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        // Without a building of the enemy's standing, no line meets one.
        if (!skillUser.Tracker().Spots().MayHoldBuilding(skillUser.EnemyFaction())) return candidates.clear();
        UnitFilters::KeepIf(candidates, [&](const UnitShell& unit) { return IsBlocked(skillUser, unit.Cell()); });
    }

    /// Walks the line's cells one by one, and no further than the first building it meets.
    bool IsBlocked(const UnitShell& user, Vector3Int to) const {
        Vector3IntUtil::SolidLine line(user.Cell(), to, false);
        Vector3Int cell;
        for (int left = pathPredictionCells + 1; left > 0 && line.Next(cell); --left) {
            if (user.Navigation().GetDestroyableObstacleThatBlocksTheWay(cell, user.EnemyFaction())) return true;
        }
        return false;
    }
};

/// Leaves nobody unless the user is in one of the listed states of retreat.
class RetreatStateIs final : public BaseRule {
    std::vector<RetreatState> states;

    void Describe(Fields& fields) override {
        BaseRule::Describe(fields);
        fields.Add("states", states);
    }

    void ProcessRule(UnitShell& skillUser, UnitList& candidates) override {
        if (!Contains(states, skillUser.RetreatState().Value())) candidates.clear();
    }
};

VORLEN_COMPONENT(AngleInRange);
VORLEN_COMPONENT(ExcludeMyself);
VORLEN_COMPONENT(ExcludeOwner);
VORLEN_COMPONENT(FilterByFaction);
VORLEN_COMPONENT(FilterByUnitGroup);
VORLEN_COMPONENT(HasNoLockedTargets);
VORLEN_COMPONENT(OtherUnitInTheLine);
VORLEN_COMPONENT(RetreatStateIs);

}  // namespace

}  // namespace Vorlen::Battle
