/*
 * Follows a chained attack from the choice of its target to the release of its spark. Preparation
 * stores the target, the start halts, turns and animates the unit, and the release spawns a pooled
 * effect at the muzzle. WindUp reads the stored target unchecked, so preparation has to come
 * before the start.
 */
#include "battle/DiscreteBattle/Units/Skills/ChainedAttack.h"
#include "core/Helpers/ObjectPool.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "presentation/View/Effects/ChainEffect.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Sends a spark from the muzzle through the targets of a chained attack.
class SkillViewChainedAttack final : public SkillViewBase {
    AnimTriggers animTriggers{SkillAnimTriggerType::Attack1};
    Handle<ChainEffect> chainEffectProjectile;

    // Null until the first preparation, and replaced by each later one.
    IBattleUnit* target = nullptr;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("animTriggers", animTriggers);
        fields.Add("chainEffectProjectile", chainEffectProjectile);
    }

    void OnCreate() override {
        auto* skill = FindSkill<Battle::ChainedAttack>();
        if (!skill) return;
        skill->OnPreparation.Add(this, [this](IBattleUnit* chosen) { target = chosen; });
        skill->OnStart.Add(this, &SkillViewChainedAttack::WindUp);
        skill->OnChainVFX.Add(this, &SkillViewChainedAttack::Release);
    }

    void WindUp() {
        // The attack halts the legs, and only a unit that has announced a stop starts them again.
        unitView->SetStopped(true);
        // Aims at the target's cell as it is now, which may differ from the one at preparation.
        // Later moves are not followed.
        TurnToward(target->Position().Value());
        PlayAttack(animTriggers);
    }

    void Release(const std::vector<Vector3>& chainedUnitsPositions, int ticksBetweenJumps) {
        if (!chainEffectProjectile || chainedUnitsPositions.empty()) return;
        const auto muzzle = unitView->GetMuzzlePoint();
        // The skill counts the pause between jumps in ticks, and the effect takes it as time.
        ObjectPool::Spawn(*chainEffectProjectile, muzzle.position, muzzle.rotation)
            ->StartChainAnimation(Settings().TicksToTime(ticksBetweenJumps), muzzle.position, chainedUnitsPositions);
    }
};

VORLEN_COMPONENT(SkillViewChainedAttack);

}  // namespace

}  // namespace Vorlen::Presentation
