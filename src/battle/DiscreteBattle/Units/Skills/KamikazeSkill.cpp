/*
 * Arms its owner as a bomb from `Init` on. Death, a step next to the main target, the end of the
 * battle or the skill's own ticks can lead to `SetOff`, which acts once per arming. If the leap
 * has started, it plans a series of blasts that later ticks work off; otherwise it explodes at
 * once. `started` and `exploded` hold this state, and `Init` resets both.
 */
#include "battle/DiscreteBattle/Units/Skills/KamikazeSkill.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(KamikazeSkill);

void KamikazeSkill::ExplosionSetting::Describe(Fields& fields) {
    fields.Add("distanceFromStart", distanceFromStart);
    fields.Add("damageRadius", damageRadius);
}

void KamikazeSkill::ExtraDamageForUnitGroup::Describe(Fields& fields) {
    fields.Required("groupLink", groupLink);
    fields.Add("extraDamagePercent", extraDamagePercent);
}

void KamikazeSkill::Describe(Fields& fields) {
    AreaDamageSkill::Describe(fields);
    fields.Add("jumpHeightCurve", jumpHeightCurve);
    fields.Add("deathDamageRadius", deathDamageRadius);
    fields.Add("jumpDurationTicksPer2Cells", jumpDurationTicksPer2Cells);
    fields.Add("dealExtraDamageForUnits", dealExtraDamageForUnits);
    fields.Add("delayBetweenExplosionsTicks", delayBetweenExplosionsTicks);
    fields.Add("explosionSettings", explosionSettings);
}

void KamikazeSkill::OnCreate() {
    for (auto& extra : dealExtraDamageForUnits) extra.group = UnitFilters::LoadGroup(extra.groupLink);
    line.reserve(UsualCrowd);
}

void KamikazeSkill::Init(BattleTracker& tracker, UnitShell& unit) {
    AreaDamageSkill::Init(tracker, unit);
    // `Init` runs again at a spawn, and without this an earlier life's subscriptions would stay
    // beside the new ones.
    whileArmed.Cancel();
    whileArmed += unit.AliveState().OnValueChanged.Add(this, &KamikazeSkill::SetOff);
    whileArmed += unit.Position().OnValueChanged.Add(this, &KamikazeSkill::OnOwnerMoved);
    whileArmed += tracker.BattleFinished().OnValueChanged.Add(this, &KamikazeSkill::OnBattleFinished);
    exploded = false;
    started = false;
    blasts.clear();
}

bool KamikazeSkill::ProcessPreparation(UnitShell& newTarget) {
    target = &newTarget;
    // Counts whole pairs of cells: a distance of 5 gives 2 pairs, so 6 ticks at 3 per pair. Below
    // 2 cells the leap takes no ticks.
    jumpDurationTicks = FloorToInt((Owner().Cell() - target->Cell()).Magnitude() * 0.5f) * jumpDurationTicksPer2Cells;
    OnPreparation.Raise(target);
    return true;
}

std::optional<int> KamikazeSkill::GetDuration(UnitShell&) {
    return jumpDurationTicks + delayBetweenExplosionsTicks * static_cast<int>(explosionSettings.size());
}

void KamikazeSkill::ProcessStart(int tick) {
    startTick = tick;
    oldPosition = Owner().ScenePosition();
    newPosition = target->ScenePosition();
    Owner().AddEffectFromUnit({.type = EffectOverTimeType::ImmuneToAggro, .duration = std::numeric_limits<int>::max()},
                              Owner());
    // From here on `SetOff` plans the series instead of the single blast on the spot.
    started = true;
    OnStart.Raise(startTick);
}

void KamikazeSkill::ProcessTick(int tick) {
    // The series starts with the leap, not with the landing.
    if (startTick + jumpDurationTicks >= tick) SetOff();
    // Also keeps the death below from being scheduled again on ticks after the last blast.
    if (blasts.empty()) return;
    ExplodeDue(tick);
    if (blasts.empty()) Owner().ScheduleDeath(DeathCause::JetpackFailure);
}

void KamikazeSkill::SetOff() {
    if (exploded) return;
    // Set before anything explodes, so that a change raised by the blast or the death and leading
    // back here does nothing.
    exploded = true;
    const int tick = Tracker().CurrentTimerTick();
    if (started) {
        PlanSeries(tick);
    } else {
        Explode({tick, Owner().Cell(), deathDamageRadius});
        Owner().ScheduleDeath(DeathCause::JetpackFailure);
    }
    whileArmed.Cancel();
}

void KamikazeSkill::PlanSeries(int tick) {
    // The sum of the distances is at least as long as the greatest of them when none is negative,
    // so the line reaches out far enough for each setting. With 0, 2 and 4 it runs 6 cells on from
    // the target, away from the owner.
    int length = 0;
    for (const ExplosionSetting& setting : explosionSettings) length += setting.distanceFromStart;
    const Vector3 direction = Normalized((target->Cell() - Owner().Cell()).ToVector3());
    const Vector3 end = direction * static_cast<float>(length) + target->Cell().ToVector3();
    line.clear();
    Vector3IntUtil::BuildSolidLine(target->Cell(), {static_cast<int>(end.x), 0, static_cast<int>(end.z)}, true, line);

    for (const ExplosionSetting& setting : explosionSettings) {
        // The distance serves as an index into the line, so it must lie within it.
        if (setting.distanceFromStart >= 0 && setting.distanceFromStart < std::ssize(line)) {
            blasts.push_back({tick, line[setting.distanceFromStart], setting.damageRadius});
        } else {
            Log::Error("Kamikaze explosion didn't create enough points for explosions!");
        }
        // A setting that was left out still uses up its time: with a delay of 3 from tick 100, the
        // third blast stays at 106.
        tick += delayBetweenExplosionsTicks;
    }
}

void KamikazeSkill::Explode(const Blast& blast) {
    // Listeners hear of the explosion before its damage is dealt.
    NotifyAboutSkillEvent(SkillEventType::Explosion, blast.point);
    OnExplosion.Raise(blast.point);
    AreaDamageSkill::Explode(blast);
}

int KamikazeSkill::DamageAgainst(const UnitShell& victim) const {
    const int damage = OwnerDamage(damagePercent);
    for (const auto& extra : dealExtraDamageForUnits) {
        // The first matching group decides, so the order of the list matters and extras don't add
        // up. With an owner damage of 40, 100 percent plus an extra 50 gives 60; a negative extra
        // counts as 0.
        if (extra.group && victim.IsInGroup(*extra.group))
            return damage + OwnerDamage(std::max(extra.extraDamagePercent, 0));
    }
    return damage;
}

void KamikazeSkill::OnOwnerMoved(Vector3Int cell) {
    if (!HeadsForMainTarget()) return;
    const UnitShell* mainTarget = Tracker().GetMainTargetUnit(Owner().Faction());
    // Squared, so 1 means the same cell or one straight beside it; a diagonal neighbour has 2 and
    // doesn't count.
    if (mainTarget && (mainTarget->Cell() - cell).SqrMagnitude() <= 1) SetOff();
}

bool KamikazeSkill::HeadsForMainTarget() const {
    // A side that heads for no unit has nothing to look up, and no error to report at every step.
    return !Owner().HasLockedTarget() && Tracker().SeeksMainTarget(Owner().Faction());
}

void KamikazeSkill::OnBattleFinished() {
    // `SetOff` cancels this subscription, so the rest runs only if the battle ends after the start
    // but before the series is planned.
    if (!started) return;
    SetOff();
    OnInterrupted.Raise();
}

void KamikazeSkill::ProcessRealTime(float battleTime) {
    const float progress = Owner().Progress(startTick, startTick + jumpDurationTicks, battleTime);
    Vector3 point = Lerp(oldPosition, newPosition, progress);
    // Replaces the interpolated height, so the target's own height plays no part in the leap.
    point.y = oldPosition.y + jumpHeightCurve.Evaluate(progress);
    Owner().ShowAt(point);
}

void KamikazeSkill::ProcessEnd() {
    Owner().SetPosition(target->Cell());
}

}  // namespace Vorlen::Battle
