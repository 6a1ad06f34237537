/*
 * Deactivates the unit's object when it leaves and activates it again when it arrives, with a
 * flash at both ends. Preparation stores the target, which Arrive and End use to face the unit.
 * Between leaving and arriving, the stun, jump and move tasks are watched too, and the start of
 * any of them brings the unit back. End stops the flashes that are still this view's own.
 */
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/ISkillTeleport.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Hides a unit between a flash where it leaves and one where it arrives.
class SkillViewTeleport final : public SkillViewBase {
    /// An effect that may since have gone back to the pool, and on to someone else.
    struct Flash {
        Handle<ParticleSystemEffect> effect;
        // The wait that ends in the effect's return. While it runs, the effect still belongs to
        // this flash.
        RoutineHandle use;

        void Stop() const {
            if (effect && use.IsRunning()) effect->Stop();
        }
    };

    ParticleSystemEffect::Original teleportEffect;
    AnimTriggers teleportStartAnimation{SkillAnimTriggerType::Attack1};
    AnimTriggers teleportFinishAnimation{SkillAnimTriggerType::Attack1};

    ISkillTeleport* skill = nullptr;
    IBattleUnit* targetUnit = nullptr;
    Flash teleportStartEffect;
    Flash teleportEndEffect;
    // Filled by Leave and emptied by Reappear.
    Subscriptions whileHidden;

    void Describe(Fields& fields) override {
        SkillViewBase::Describe(fields);
        fields.Add("teleportEffect", teleportEffect);
        fields.Add("teleportStartAnimation", teleportStartAnimation);
        fields.Add("teleportFinishAnimation", teleportFinishAnimation);
    }

    void OnCreate() override {
        skill = FindSkill<ISkillTeleport>();
        if (!skill) return;
        skill->PreparationEvent().Add(this, [this](IBattleUnit* chosen) { targetUnit = chosen; });
        skill->StartEvent().Add(this, [this] { PlayAttack(teleportStartAnimation); });
        skill->OnTeleportStart.Add(this, &SkillViewTeleport::Leave);
        skill->OnTeleportEnd.Add(this, &SkillViewTeleport::Arrive);
        skill->EndEvent().Add(this, &SkillViewTeleport::End);
    }

    void Leave() {
        teleportStartEffect = StartFlash();
        unitView->GetObject().SetActive(false);
        // A stun or a push cuts the skill short, and the unit never arrives.
        Battle::UnitShell& shell = unitView->Shell();
        whileHidden += shell.TaskStun().OnStart.Add(this, &SkillViewTeleport::Reappear);
        whileHidden += shell.TaskJump().OnStart.Add(this, &SkillViewTeleport::Reappear);
        whileHidden += shell.TaskMove().OnStart.Add(this, &SkillViewTeleport::Reappear);
    }

    void Reappear() {
        // Without this, a stun or a move after the arrival would activate the object again, even
        // if something else had hidden it by then.
        whileHidden.Cancel();
        unitView->GetObject().SetActive(true);
    }

    void Arrive() {
        // Comes first, so that the animation is not asked of an inactive object.
        Reappear();
        PlayAttack(teleportFinishAnimation);
        TurnToward(targetUnit->Position().Value());
        // StartFlash reads the unit's rotation, so it follows the turn.
        teleportEndEffect = StartFlash();
    }

    void End() {
        // Looks from the skill's target point to the target: from (4, 0, 4) to (7, 0, 4) the way
        // is (3, 0, 0). When both are the same cell there is no direction, and the rotation stays.
        if (const Vector3Int way = targetUnit->Position().Value() - skill->TargetPoint(); way != Vector3Int{}) {
            const Quaternion rotation = Rotation::Look(way.ToVector3());
            unitView->RotateForAttack(rotation);
            unitView->GetObject().SetWorldRotation(rotation);
        }
        teleportStartEffect.Stop();
        teleportEndEffect.Stop();
    }

    Flash StartFlash() const {
        auto* effect = ParticleSystemEffect::Start(teleportEffect, unitView->Position(), unitView->WorldRotation());
        // If no effect was started, the result is an empty flash, on which Stop does nothing.
        return effect ? Flash{effect, effect->PendingReturn()} : Flash{};
    }
};

VORLEN_COMPONENT(SkillViewTeleport);

}  // namespace

}  // namespace Vorlen::Presentation
