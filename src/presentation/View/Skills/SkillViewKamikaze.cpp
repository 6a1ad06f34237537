/*
 * Shows a bomber's leap and explosion, with smoke that rides on the unit in between. Preparation
 * stores the target, which Leap needs for its turn. Leap borrows the smoke effect and hangs it on
 * the unit, and ReleaseSmoke gives it back by restoring its parent, ending its emission and
 * returning it after a delay.
 */
#include "battle/DiscreteBattle/Units/Skills/KamikazeSkill.h"
#include "core/Interfaces/IBattleUnit.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Trails smoke from a bomber's leap to its first explosion.
class SkillViewKamikaze final : public SkillViewBase {
    ParticleSystemEffect::Original explosionEffect;
    ParticleSystemEffect::Original jumpEffect;
    ParticleSystemEffect::Original smokeEffect;
    float smokeEffectLifetime = 0;  ///< Seconds after the explosion.

    IBattleUnit* target = nullptr;
    Handle<ParticleSystemEffect> smokeEffectInstance;
    Handle<SceneObject> smokeEffectParent;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("explosionEffect", explosionEffect);
        fields.Add("jumpEffect", jumpEffect);
        fields.Add("smokeEffect", smokeEffect);
        fields.Add("smokeEffectLifetime", smokeEffectLifetime);
    }

    void OnCreate() override {
        auto* skill = FindSkill<Battle::KamikazeSkill>();
        if (!skill) return;
        skill->OnPreparation.Add(this, [this](IBattleUnit* chosen) { target = chosen; });
        skill->OnStart.Add(this, &SkillViewKamikaze::Leap);
        skill->OnExplosion.Add(this, &SkillViewKamikaze::Explode);
        skill->OnInterrupted.Add(this, [this] { unitView->GetObject().SetActive(false); });
    }

    void Leap() {
        ParticleSystemEffect::Start(jumpEffect, unitView->Position());
        unitView->SetStopped(true);
        unitView->RotateForAttack(RotationToward(target->Position().Value()));

        // Smoke from a leap that never reached its explosion may still be attached. Overwriting
        // its handle would leave that effect with nobody to return it.
        ReleaseSmoke();
        smokeEffectInstance = ParticleSystemEffect::Spawn(smokeEffect, unitView->Position());
        if (!smokeEffectInstance) return;
        // Noted before the move to the unit, so that ReleaseSmoke can put the effect back where it
        // came from.
        smokeEffectParent = smokeEffectInstance->GetObject().Parent();
        smokeEffectInstance->GetObject().SetParent(&unitView->GetObject());
    }

    void Explode(Vector3Int point) {
        ReleaseSmoke();
        ParticleSystemEffect::Start(explosionEffect, point.ToVector3());
    }

    void ReleaseSmoke() {
        // Taking and clearing the handle in one step makes a repeated call harmless: a second
        // explosion finds no smoke to return twice.
        const auto smoke = std::exchange(smokeEffectInstance, nullptr);
        if (!smoke) return;
        // Once off the unit, the smoke can fade out even if the unit's object is deactivated.
        smoke->GetObject().SetParent(smokeEffectParent.Get());
        smoke->StopEmmision();
        smoke->ReturnAfter(smokeEffectLifetime);
    }
};

VORLEN_COMPONENT(SkillViewKamikaze);

}  // namespace

}  // namespace Vorlen::Presentation
