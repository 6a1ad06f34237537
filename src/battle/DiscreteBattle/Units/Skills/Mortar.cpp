/*
 * Fires volleys of shells for as long as the use lasts. Each tick first sets off the shells that
 * are due and then, once `unlockTick` is reached, asks `SearchTargets` for a point to shell. The
 * two mortars here differ in how they find that point and how far shells may stray from it. A
 * volley becomes a list of timed blasts, so its shells land on later ticks.
 */
#include "battle/DiscreteBattle/Units/Skills/Mortar.h"

#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

namespace {

// These keep the rolls of one volley apart.
constexpr int RollTicksPerShell = 10;
// Different values for the two axes, which otherwise roll with the same arguments.
constexpr int ShiftOfX = 13;
constexpr int ShiftOfZ = 42;

/// Aims at the first target that its rules find.
class ActiveAimMortar final : public Mortar {
    Cm spreadRadius;
    // The battle reads none of these three.
    Cm minRadius;
    Cm maxRadius;
    float angle = 0;

    void Describe(Fields& fields) override {
        Mortar::Describe(fields);
        fields.Add("minRadius", minRadius);
        fields.Add("maxRadius", maxRadius);
        fields.Add("spreadRadius", spreadRadius);
        fields.Add("angle", angle);
    }

    int GetMaxSpread() const override { return FloorToInt(spreadRadius.ToMeters()); }

    std::optional<Vector3Int> SearchTargets() override {
        ScratchUnits targets;
        // Asked anew for each volley, so the aim can pass from one unit to another within a use.
        Owner().GetTargetsForSkill(*this, targets);
        return targets.empty() ? std::nullopt : std::optional(targets.front()->Cell());
    }
};

/// Shells a fixed area ahead of its owner whenever an enemy stands in it, and never stops by itself.
class StaticAimMortar final : public Mortar {
    Cm areaRadius;
    Cm distance;

    void Describe(Fields& fields) override {
        Mortar::Describe(fields);
        fields.Add("areaRadius", areaRadius);
        fields.Add("distance", distance);
    }

    std::optional<int> GetDuration(UnitShell&) override { return std::nullopt; }
    // Keeps the blasts inside the area: a radius of 5 m with a damage radius of 2 m lets shells
    // stray 3 cells. The absolute value keeps the bounds of the roll in order when the damage
    // radius is the greater.
    int GetMaxSpread() const override { return std::abs(FloorToInt(areaRadius.ToMeters() - damageRadius.ToMeters())); }

    std::optional<Vector3Int> SearchTargets() override {
        const Vector3Int center =
            Vector3IntUtil::Ceil(Owner().Cell().ToVector3() + Owner().Forward() * distance.ToMeters());
        LivingUnitsInRange targets(Tracker(), center, areaRadius);
        UnitFilters::ByFaction(targets, Owner().EnemyFaction());
        // An enemy only triggers the volley; the aim stays on the centre of the area.
        return targets.empty() ? std::nullopt : std::optional(center);
    }
};

VORLEN_COMPONENT(ActiveAimMortar);
VORLEN_COMPONENT(StaticAimMortar);

}  // namespace

void Mortar::Describe(Fields& fields) {
    AreaDamageSkill::Describe(fields);
    fields.Add("chargeTicks", chargeTicks);
    fields.Add("targetSearchTickRate", targetSearchTickRate);
    fields.Add("reloadDurationTicks", reloadDurationTicks);
    fields.Add("projectileFlyTime", projectileFlyTime);
    fields.Add("explosionEffectDelay", explosionEffectDelay);
    fields.Add("shotsPerCell", shotsPerCell);
    fields.Add("delayBetweenShots", delayBetweenShots);
    fields.Add("damageRadius", damageRadius);
}

void Mortar::ProcessStart(int startTick) {
    unlockTick = startTick + chargeTicks;
    OnStart.Raise(startTick);
}

void Mortar::ProcessTick(int tick) {
    // Comes before the lock, so that shells already fired land during the reload.
    ExplodeDue(tick);
    // The rate follows the battle's tick, not the start of the use: 5 searches at 100, 105 and so
    // on. Testing for more than 1 first also avoids a remainder by 0.
    if (tick < unlockTick || (targetSearchTickRate > 1 && tick % targetSearchTickRate != 0)) return;
    if (const auto center = SearchTargets()) FireVolley(*center, tick);
}

void Mortar::FireVolley(Vector3Int center, int tick) {
    // The reload counts from the shot, not from the impact. Without a target the lock stays open,
    // and the next search tick tries again.
    unlockTick = tick + reloadDurationTicks;
    for (int shell = 0; shell < shotsPerCell; ++shell) {
        const Vector3Int point = center + RandomOffset(tick + RollTicksPerShell * shell);
        // Fired at tick 100 with a charge of 5, a flight of 20 and a delay of 3, the third shell
        // lands at 131.
        const int impactTick = tick + chargeTicks + projectileFlyTime + shell * delayBetweenShots;
        blasts.push_back({impactTick, point, damageRadius});
        OnMortarHit.Raise({impactTick, Owner().Cell(), point});
    }
    OnShoot.Raise();
}

Vector3Int Mortar::RandomOffset(int rollTick) const {
    const int spread = GetMaxSpread();
    Vector3Int offset;
    offset.x = Randomizer::Roll(rollTick, Owner().Cell(), Randomizer::EventType::StrayHit, -spread, spread, ShiftOfX);
    offset.z = Randomizer::Roll(rollTick, Owner().Cell(), Randomizer::EventType::StrayHit, -spread, spread, ShiftOfZ);
    // The rolls cover a square, and its corners are pulled in towards the circle: with a spread of
    // 3, (-3, -3) becomes (-2, -2) after rounding up. A zero offset returns here, so the division
    // below never meets a zero length.
    if (offset.SqrMagnitude() <= spread * spread) return offset;
    return Vector3IntUtil::Ceil(offset.ToVector3() / offset.Magnitude() * static_cast<float>(spread));
}

}  // namespace Vorlen::Battle
