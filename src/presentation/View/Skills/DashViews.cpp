/*
 * Shows jumps and charges through the same calls on the unit's view. Each skill view finds its
 * skill in OnCreate and passes its start and end events to Follow; the charge also answers OnShoot
 * with a muzzle effect and an attack animation. If the skill is not found, nothing is subscribed.
 */
#include "battle/DiscreteBattle/Units/Skills/Jetpack.h"
#include "battle/DiscreteBattle/Units/Skills/MeleeCharge.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// A jump and a charge are shown alike.
class SkillViewDash : public SkillViewBase {
protected:
    // Takes the events rather than the skill, because the first has a different name in each
    // skill.
    void Follow(Event<Vector3Int>& prepare, Event<>& end) {
        prepare.Add(this, [this](Vector3Int oldToNewOffset) {
            unitView->SetStopped(false);
            unitView->JetpackJumpSuccess();
            // A move from (2, 0, 3) to (5, 0, 3) gives the offset (3, 0, 0), so the body turns
            // along x.
            unitView->RotateBodyAlong(oldToNewOffset);
        });
        end.Add(this, [this] { unitView->JetpackJumpFinished(); });
    }
};

class SkillViewJetpack final : public SkillViewDash {
    void OnCreate() override {
        if (auto* skill = FindSkill<Battle::Jetpack>()) Follow(skill->PrepareJump, skill->OnEnd);
    }
};

class SkillViewMeleeCharge final : public SkillViewDash {
    ParticleSystemEffect::Original shotEffect;
    AnimTriggers animTriggers{SkillAnimTriggerType::Attack1};

    void Describe(Fields& fields) override {
        SkillViewDash::Describe(fields);
        fields.Add("shotEffect", shotEffect);
        fields.Add("animTriggers", animTriggers);
    }

    void OnCreate() override {
        auto* skill = FindSkill<Battle::MeleeCharge>();
        if (!skill) return;
        Follow(skill->PrepareCharge, skill->OnEnd);
        skill->OnShoot.Add(this, [this] {
            StartAtMuzzle(shotEffect);
            PlayAttack(animTriggers);
        });
    }
};

VORLEN_COMPONENT(SkillViewJetpack);
VORLEN_COMPONENT(SkillViewMeleeCharge);

}  // namespace

}  // namespace Vorlen::Presentation
