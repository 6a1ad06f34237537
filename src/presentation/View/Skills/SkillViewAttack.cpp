/*
 * Turns the events of an attack into aim, animation, muzzle flash and projectile. The start turns
 * the unit toward the aim point, and the attack event plays the animation. The fire event goes to
 * Fire, which chooses an end point and a range, and on to Shoot, which turns the unit again, reads
 * the muzzle and launches from there.
 */
#include "core/Helpers/ObjectPool.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ISkillAttack.h"
#include "presentation/View/Effects/ProjectileBase.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Aims, and shows each shot with a flash and a projectile.
class SkillViewAttack final : public SkillViewBase {
public:
    VORLEN_NESTED_ENUM(ProjectileMode, int32_t, FullRange, StopOnDieOut);

private:
    bool overrideMuzzlePointRotation = false;
    ParticleSystemEffect::Original shotEffect;
    Handle<ProjectileBase> projectileTemplate;
    // Lengthens the range handed to the projectile: 20 becomes 23 at 1.15.
    float projectileRangeMultiplier = 1.15f;
    ProjectileMode projectileMode = ProjectileMode::FullRange;
    AnimTriggers animTriggers{SkillAnimTriggerType::Attack1};

    ISkillAttack* skill = nullptr;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("overrideMuzzlePointRotation", overrideMuzzlePointRotation);
        fields.Add("shotEffect", shotEffect);
        fields.Add("projectileTemplate", projectileTemplate);
        fields.Add("projectileRangeMultiplier", projectileRangeMultiplier);
        fields.Add("projectileMode", projectileMode);
        fields.Add("animTriggers", animTriggers);
    }

    void OnCreate() override {
        skill = FindSkill<ISkillAttack>();
        // Without a skill nothing is subscribed, so the handlers can use the pointer unchecked.
        if (!skill) return;
        skill->OnStart.Add(this, [this] { TurnToward(skill->AimPoint()); });
        skill->OnBaseAttack.Add(this, [this] { PlayAttack(animTriggers); });
        skill->OnStopped.Add(this, [this](bool isStopped) { unitView->SetStopped(isStopped); });
        skill->OnBaseAttackFire.Add(this, &SkillViewAttack::Fire);
        skill->OnEnd.Add(this, [this] { unitView->SetIdle(); });
    }

    // FullRange flies toward the aim point for the skill's whole range. The other mode ends at the
    // die-out point, with the distance rounded down: an offset of (3, 0, 5) is about 5.83 long and
    // gives a range of 5.
    void Fire(const FireData& fire) {
        if (projectileMode == ProjectileMode::FullRange) return Shoot(fire.aimPoint, skill->MaxRange());
        Shoot(fire.dieOutPoint, FloorToInt((fire.dieOutPoint - fire.sourcePoint).Magnitude()));
    }

    void Shoot(Vector3Int end, int range) {
        const Quaternion aim = RotationToward(end);
        unitView->RotateForAttack(aim);
        // Read after the turn, because the muzzle may hang on the part that has just been turned.
        auto [position, rotation] = unitView->GetMuzzlePoint();
        if (overrideMuzzlePointRotation) rotation = aim;

        ParticleSystemEffect::Start(shotEffect, position, rotation);
        // A skill without a projectile still shows its flash.
        if (!projectileTemplate) return;
        ObjectPool::Spawn(*projectileTemplate, position, rotation)
            ->Init(unitShell->Faction(), projectileRangeMultiplier * static_cast<float>(range), end.ToVector3());
    }
};

VORLEN_COMPONENT(SkillViewAttack);

}  // namespace

}  // namespace Vorlen::Presentation
