/*
 * Turns one target into a timed fan of shots. Preparation stores the target, the start aims at it,
 * and each tick may aim once more before it fires the shots that are due. A shot gathers the units
 * it hits in `Fire` and passes each to the base class's `Strike`, after which `Splash` may add
 * area damage around that unit. `Aim` leaves `aimPoint` and `spreadStep` behind for the shots, so
 * it has to run before them.
 */
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(BaseAttack);

void BaseAttack::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("chargeTicks", chargeTicks);
    fields.Add("aimTick", aimTick);
    fields.Add("realFireRange", realFireRange);
    fields.Add("damagePercentPerShot", damagePercentPerShot);
    fields.Add("damageDelayTicks", damageDelayTicks);
    fields.Add("ignoreArmor", ignoreArmor);
    fields.Add("armorPenetrationPercent", armorPenetrationPercent);
    fields.Add("spreadAmount", spreadAmount);
    fields.Add("shotsPerCell", shotsPerCell);
    fields.Add("delayTicksBetweenShots", delayTicksBetweenShots);
    fields.Add("targetsCountLimit", targetsCountLimit);
    fields.Add("allowOnlyUniqueTargets", allowOnlyUniqueTargets);
    fields.Add("strayHitChance", strayHitChance);
    fields.Add("additionalAoeDamageOnHit", additionalAoeDamageOnHit);
    fields.Add("additionalAoeDamageRadius", additionalAoeDamageRadius);
    fields.Add("additionalAoeDamagePercent", additionalAoeDamagePercent);
}

void BaseAttack::OnCreate() {
    RequireRangeRule();
    if (allowOnlyUniqueTargets) uniqueTargetsCache.reserve(UsualCrowd);
}

void BaseAttack::FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) {
    KeepAttackable(skillUser, candidates);
}

bool BaseAttack::ProcessPreparation(UnitShell& newTarget) {
    // `ProcessStart` aims at this pointer without a test, so preparation has to come first.
    target = &newTarget;
    OnPreparation.Raise(target);
    return true;
}

void BaseAttack::ProcessStart(int tick) {
    startTick = tick;
    Aim();
    Owner().ShowAt(Owner().Cell().ToVector3());
    Owner().SetLookTarget(aimPoint);
    OnStopped.Raise(Owner().Stats().stopMovingOnSkillUse);
    OnBaseAttack.Raise();
    OnStart.Raise(startTick);
}

void BaseAttack::Aim() {
    const Vector3Int toTarget = target->Cell() - Owner().Cell();
    // Half of both widths, rounded up, is added to the range: a range of 20 with widths 1 and 2
    // gives 22.
    const int reach = realFireRange + (target->Width() + Owner().Width() + 1) / 2;
    aimPoint = Owner().Cell() + aimLine.Of(toTarget, reach);
    // The fan spreads along the axis on which the target is less far off. For an offset of 3 in x
    // and 8 in z it spreads along x, as it does on a tie.
    spreadStep = std::abs(toTarget.x) <= std::abs(toTarget.z) ? Vector3Int{1, 0, 0} : Vector3Int{0, 0, 1};
    OnAiming.Raise(realFireRange);
}

void BaseAttack::ProcessTick(int tick) {
    if (!target) return;
    const int elapsed = tick - startTick;
    // Comes before the firing, so that a shot due in this same tick already follows the new aim.
    if (elapsed == aimTick) Aim();

    uniqueTargetsCache.clear();
    // The fan's shots go out cell by cell across the aim, `shotsPerCell` to a cell, the first once charged and each
    // next one the delay later: at most one is due in a tick, or all of them in one tick without a delay. Most ticks
    // have none due, so the fan is counted only when one may be.
    const int64_t sinceCharge = int64_t{elapsed} - chargeTicks;
    if (delayTicksBetweenShots == 0) {
        if (sinceCharge != 0) return;
        for (int64_t shot = 0, shots = ShotCount(); shot < shots; ++shot) FireShot(shot, tick);
    } else if (sinceCharge % delayTicksBetweenShots == 0) {
        // The remainder can be zero before the charge is over too: 4 ticks early with a delay of 2
        // gives shot -2, which the lower bound rejects.
        const int64_t shot = sinceCharge / delayTicksBetweenShots;
        if (shot >= 0 && shot < ShotCount()) FireShot(shot, tick);
    }
}

// A spread of 2 with 2 shots per cell makes 5 cells and 10 shots. The zero for fewer than one shot
// per cell also keeps `FireShot` from dividing by zero.
int64_t BaseAttack::ShotCount() const {
    return spreadAmount < 0 || shotsPerCell < 1 ? 0 : (2 * int64_t{spreadAmount} + 1) * shotsPerCell;
}

void BaseAttack::FireShot(int64_t shot, int tick) {
    // With 2 shots per cell and a spread of 2, shots 0 and 1 get -2, shots 4 and 5 get 0, and shot
    // 9 gets 2.
    const auto spread = static_cast<int>(shot / shotsPerCell - spreadAmount);
    const Vector3Int from = Owner().Cell();
    // The aim point gives only the direction: the line starts at the owner's present cell and is
    // brought to `realFireRange`.
    const Vector3Int line = shotLine.Of(aimPoint + spreadStep * spread - from, realFireRange);
    Fire(*target, from + line, spread == 0, false, tick);
}

Vector3Int BaseAttack::LengthChange::Of(Vector3Int newOffset, int newLength) {
    if (newOffset != offset || newLength != length) {
        *this = {newOffset, newLength, Vector3IntUtil::ChangeLengthTo(newOffset, newLength)};
    }
    return changed;
}

void BaseAttack::Fire(UnitShell& mainTarget, Vector3Int shotAim, bool isDirectHit, bool clearUniqueTargetsCache,
                      int tick) {
    UnitShell& shooter = Owner();
    ScratchUnits hits;
    BattleHelper::FindTargets(shooter, mainTarget, shotAim, isDirectHit, targetsCountLimit, strayHitChance, hits);
    // The fan leaves this off, since `ProcessTick` empties the list once per tick and its shots in
    // that tick must share it.
    if (clearUniqueTargetsCache) uniqueTargetsCache.clear();

    DamageEvent damageEvent{
        .armorPenetration = shooter.GetBuffedArmorPenetration(OwnerArmorPenetration(armorPenetrationPercent)),
        .ignoreArmor = ignoreArmor || shooter.HasEffect(EffectOverTimeType::IgnoreArmorWhileDealingDamage),
        .delayTicks = damageDelayTicks,
    };
    for (UnitShell* unit : hits) {
        if (allowOnlyUniqueTargets) {
            if (Contains(uniqueTargetsCache, unit)) continue;
            uniqueTargetsCache.push_back(unit);
        }
        damageEvent.type = unit == &mainTarget ? DamageEvent::Type::Direct : DamageEvent::Type::StrayHit;
        damageEvent.sourcePosition = shooter.Cell();
        damageEvent.eventPosition = unit->Cell();
        damageEvent.damage = shooter.GetBuffedDamage(OwnerDamage(damagePercentPerShot));
        Strike(tick, *unit, damageEvent);
        // The event goes by value, so the splash's type and positions do not leak into the next
        // hit.
        if (additionalAoeDamageOnHit) Splash(unit->Cell(), mainTarget.Faction(), damageEvent, tick);
    }

    // Raised for a miss too, with the aim itself as the end point.
    OnBaseAttackFire.Raise({shooter.Cell(), shotAim, hits.empty() ? shotAim : hits.back()->Cell()});
    lastFireTick = Tracker().CurrentTimerTick();
}

/// The unit that was hit is caught in its own splash too.
void BaseAttack::Splash(Vector3Int center, Factions side, DamageEvent damageEvent, int tick) {
    SpotFilter admitted;
    admitted.KeepSide(side);
    LivingUnitsInRange victims(Tracker(), center, additionalAoeDamageRadius, admitted);
    // The spots tell the sides other than left and right apart no further.
    UnitFilters::ByFaction(victims, side);
    // Penetration, armor rule and delay stay those of the shot. `uniqueTargetsCache` is not asked
    // here, so a unit near two hits is splashed twice.
    damageEvent.type = DamageEvent::Type::AOE;
    damageEvent.sourcePosition = center;
    for (UnitShell* unit : victims) {
        damageEvent.eventPosition = unit->Cell();
        damageEvent.damage = Owner().GetBuffedDamage(OwnerDamage(additionalAoeDamagePercent));
        Strike(tick, *unit, damageEvent);
    }
}

}  // namespace Vorlen::Battle
