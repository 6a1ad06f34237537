/*
 * Halts and animates the unit when the skill starts, flashes at the muzzle on each shot and sets
 * the unit idle at the end. Hits go through the base class's queue, which ties explosions to the
 * battle's ticks rather than to frames and lets several wait at once.
 */
#include "battle/DiscreteBattle/Units/Skills/Mortar.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Flashes at each volley, and starts each shell's explosion a little ahead of its impact.
class SkillViewMortar final : public SkillViewBase {
    ParticleSystemEffect::Original explosionEffect;
    ParticleSystemEffect::Original shotEffect;
    float explosionEffectLifetime = 5;
    AnimTriggers animTriggers{SkillAnimTriggerType::Attack1};

    Battle::Mortar* skill = nullptr;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("explosionEffect", explosionEffect);
        fields.Add("shotEffect", shotEffect);
        fields.Add("explosionEffectLifetime", explosionEffectLifetime);
        fields.Add("animTriggers", animTriggers);
    }

    void OnCreate() override {
        skill = FindSkill<Battle::Mortar>();
        if (!skill) return;
        skill->OnStart.Add(this, [this] {
            unitView->SetStopped(true);
            PlayAttack(animTriggers);
        });
        skill->OnShoot.Add(this, [this] { StartAtMuzzle(shotEffect); });
        skill->OnMortarHit.Add(this, [this](const Battle::Mortar::Hit& hit) {
            // A hit at tick 200 with a delay worth 6 ticks is due at tick 194. If that tick has
            // already passed when the hit is announced, Schedule shows the explosion at once.
            Schedule({hit.tick - Settings().TimeToTicks(skill->explosionEffectDelay), explosionEffect,
                      hit.mortarPosition, hit.hitPosition, explosionEffectLifetime});
        });
        skill->OnEnd.Add(this, [this] { unitView->SetIdle(); });
    }
};

VORLEN_COMPONENT(SkillViewMortar);

}  // namespace

}  // namespace Vorlen::Presentation
