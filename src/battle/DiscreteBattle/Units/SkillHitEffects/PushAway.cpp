/*
 * Picks the units around an epicentre unit and throws each one away from it, shielded during the
 * flight and stunned after it. Trigger gathers and filters, Throw handles one unit, and
 * FarthestWalkable finds its landing cell. The epicentre unit sets the centre and the side that
 * the filters go by, while the source is passed on as the giver of the flight's effects.
 */
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/CustomUnitBehaviour.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

namespace {

/// Throws the units around one unit outward. They cannot be hurt or aimed at in the air.
class PushAway final : public CustomUnitBehaviour {
    bool affectsImmuneToAggroUnits = false;
    bool affectsEnemies = false;  ///< Of the unit in the middle; see `UnitFilters::BySideFlags`.
    bool affectsAllies = false;
    bool includeHitTarget = false;
    Cm pushRadius;
    int pushDistance = 0;  ///< Cells beyond the first.
    int stunDuration = 0;  ///< After the landing.
    int jumpDurationTicks = 0;
    UnitTypeGroup targetTypeFilter = UnitTypeGroup::SquadUnitRegular;
    LinkToUnitGroup groupLink;
    std::optional<Curve> jumpHeightCurve;
    std::optional<Curve> jumpEasingCurve;
    LinkToVFXEffect statusVFXLink;
    std::shared_ptr<const UnitGroup> unitGroup;

    void Describe(Fields& fields) override {
        CustomUnitBehaviour::Describe(fields);
        fields.Add("affectsImmuneToAggroUnits", affectsImmuneToAggroUnits);
        fields.Add("affectsEnemies", affectsEnemies);
        fields.Add("affectsAllies", affectsAllies);
        fields.Add("includeHitTarget", includeHitTarget);
        fields.Add("pushRadius", pushRadius);
        fields.Add("pushDistance", pushDistance);
        fields.Add("stunDuration", stunDuration);
        fields.Add("jumpDurationTicks", jumpDurationTicks);
        fields.Add("targetTypeFilter", targetTypeFilter);
        fields.Add("groupLink", groupLink);
        fields.Add("jumpHeightCurve", jumpHeightCurve);
        fields.Add("jumpEasingCurve", jumpEasingCurve);
        fields.Add("statusVFXLink", statusVFXLink);
    }

    void OnCreate() override { unitGroup = UnitFilters::LoadGroup(groupLink); }

    void Trigger(UnitShell& source, UnitShell& epicenterUnit, BattleTracker& battleTracker) override {
        const Vector3Int center = epicenterUnit.Cell();
        LivingUnitsInRange units(battleTracker, center, pushRadius);
        UnitFilters::ByUnitGroup(units, unitGroup.get());
        UnitFilters::ByUnitTypeGroup(units, targetTypeFilter);
        UnitFilters::BySideFlags(units, epicenterUnit.Faction(), affectsAllies, affectsEnemies);
        if (!affectsImmuneToAggroUnits) UnitFilters::ByAggroAvailability(units);

        for (UnitShell* unit : units) {
            // A unit already in the air is left alone: its jump is not redirected and it gets no
            // new stun.
            if (unit->IsJumping() || (unit == &epicenterUnit && !includeHitTarget)) continue;
            Throw(source, *unit, center, battleTracker.CurrentTimerTick() + jumpDurationTicks);
        }
    }

    void Throw(UnitShell& source, UnitShell& unit, Vector3Int center, int landingTick) const {
        const auto stun = [&] {
            // Counted from the landing, not from now: a throw at tick 100 with a jump of 8 passes
            // tick 108 as the start.
            if (stunDuration > 0) unit.SetStun(landingTick, stunDuration, statusVFXLink);
        };
        const Vector3Int direction = Vector3IntUtil::ChangeLengthTo(unit.Cell() - center, 1);
        // Comes before the search for a landing, so a unit with nowhere to go is stunned all the
        // same.
        stun();
        const auto landing = FarthestWalkable(unit, direction);
        if (!landing) return;

        // A curve that was not set is passed as null.
        unit.JumpTo(*landing, jumpDurationTicks, jumpEasingCurve ? &*jumpEasingCurve : nullptr,
                    jumpHeightCurve ? &*jumpHeightCurve : nullptr);
        // This effect and the next last exactly as long as the jump, so the protection does not
        // outlive the flight.
        unit.AddEffectFromUnit({.type = EffectOverTimeType::ImmuneToAggro, .duration = jumpDurationTicks}, source,
                               statusVFXLink);
        unit.AddEffectFromUnit({.type = EffectOverTimeType::IgnoreIncomingDamage, .duration = jumpDurationTicks},
                               source);
        // A throw that takes no time has just cut the first stun short.
        stun();
    }

    std::optional<Vector3Int> FarthestWalkable(const UnitShell& unit, Vector3Int direction) const {
        // A unit on the centre cell, such as the epicentre unit itself, has no way outward, so it
        // stays where it is.
        if (direction == Vector3Int{}) return std::nullopt;
        // Tries the farthest cell first and then comes nearer: with a pushDistance of 3 it tests
        // 4, 3, 2 and 1 steps and takes the first walkable one. Steps count from the unit's own
        // cell, not from the centre. Cells passed over on the way are not tested, so a throw can
        // cross blocked ground.
        for (int steps = pushDistance + 1; steps > 0; --steps) {
            const Vector3Int cell = unit.Cell() + direction * steps;
            if (unit.Navigation().IsWalkable(cell, false)) return cell;
        }
        return std::nullopt;
    }
};

VORLEN_COMPONENT(PushAway);

}  // namespace

}  // namespace Vorlen::Battle
