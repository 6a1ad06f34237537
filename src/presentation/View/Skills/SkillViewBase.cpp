/*
 * Holds what the skill views share: turning the unit, playing an attack and showing effects at a
 * given battle tick. Init stores the unit and its shell, so it has to run before the helpers that
 * use them. A hit passes from ScheduleHit to Schedule, which queues it, and ShowDueImpacts shows
 * and drops what is due whenever the tick changes. The tick subscription lasts only while
 * something is queued.
 */
#include "presentation/View/Skills/SkillViewBase.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ISkillAttack.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/base/Random.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

void SkillViewBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("hitEffect", hitEffect);
    fields.Add("damageTypesToShow", damageTypesToShow);
    fields.Add("effectSpawnOffset", effectSpawnOffset);
    fields.Add("effectDuration", effectDuration);
    fields.Add("rangeIndicatorRadius", rangeIndicatorRadius);
}

void SkillViewBase::Init(UnitViewBattle& view) {
    unitView = &view;
    unitShell = static_cast<IBattleUnit*>(&view.Shell());
    auto* attack = GetComponentInParent<ISkillAttack>();
    // Hits are followed only when there is an effect to show and the skill above is an attack.
    if (hitEffect && attack) attack->HitEvent().Add(this, &SkillViewBase::ScheduleHit);
}

const GameSettingsBattle& SkillViewBase::Settings() {
    return *Services::ConfigManager().GameSettings()->battle;
}

void SkillViewBase::PlayAttack(const AnimTriggers& triggers) const {
    if (triggers.empty()) return unitView->SetStopped(true);
    unitView->SetBaseAttack(Format("{0}", triggers[Random::Range(0, static_cast<int>(triggers.size()))]));
}

void SkillViewBase::TurnToward(Vector3Int cell) const {
    // On the unit's own cell the difference is zero, which gives no direction to look in.
    if (cell != unitShell->Position().Value()) unitView->RotateForAttack(RotationToward(cell));
}

Quaternion SkillViewBase::RotationToward(Vector3Int cell) const {
    return Rotation::Look((cell - unitShell->Position().Value()).ToVector3());
}

void SkillViewBase::StartAtMuzzle(const ParticleSystemEffect::Original& effect) const {
    const auto muzzle = unitView->GetMuzzlePoint();
    ParticleSystemEffect::Start(effect, muzzle.position, muzzle.rotation);
}

void SkillViewBase::ScheduleHit(const DamageEvent& damageEvent, int eventTick) {
    if (std::ranges::find(damageTypesToShow, damageEvent.type) == damageTypesToShow.end()) return;
    // An event at tick 100 with an offset worth 4 ticks is due at tick 104.
    Schedule({eventTick + Settings().TimeToTicks(effectSpawnOffset), hitEffect, damageEvent.sourcePosition,
              damageEvent.eventPosition, effectDuration});
}

void SkillViewBase::Schedule(Impact impact) {
    IStatefulEvent<int>& tick = Services::BattleTracker().BattleTimer().Tick();
    // Subscribes only as the queue goes from empty to filled, so one subscription serves all
    // waiting impacts.
    if (impacts.empty()) waitForTick = tick.OnValueChanged.Add(this, &SkillViewBase::ShowDueImpacts);
    impacts.push_back(std::move(impact));
    // The present tick is being announced already, and a new subscriber does not hear of it.
    ShowDueImpacts(tick.Value());
}

void SkillViewBase::ShowDueImpacts(int tick) {
    // Not a test for equality: an impact scheduled for a tick already past would otherwise wait
    // forever.
    const auto isDue = [tick](const Impact& impact) { return impact.tick <= tick; };
    for (const Impact& impact : impacts) {
        if (!isDue(impact)) continue;
        ParticleSystemEffect::ShowFor(impact.seconds, impact.effect, impact.cell.ToVector3(),
                                      Rotation::Look((impact.cell - impact.source).ToVector3()));
    }
    std::erase_if(impacts, isDue);
    // The next impact finds the queue empty and subscribes afresh.
    if (impacts.empty()) waitForTick.Cancel();
}

}  // namespace Vorlen::Presentation
