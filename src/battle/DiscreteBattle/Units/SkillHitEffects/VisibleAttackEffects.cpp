#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/CustomUnitBehaviour.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/BaseSkillAttackEffect.h"
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/ISkillEffect.h"

namespace Vorlen::Battle {

// The hit effects that ask for a visual. Views reach them through `ISkillEffect`.
namespace {

/// Only shows an explosion.
class ExplosionAttackEffect final : public BaseSkillAttackEffect, public ISkillEffect {
    void HandleAttack(int, BaseSkill&, UnitShell& target, const DamageEvent&, BattleTracker&) override {
        OnEffectVFX.Raise(target.ScenePosition(), Quaternion());
    }
};

/// Sets off the behaviour on its object when the damage lands.
class CustomBehaviourAttackEffect final : public BaseSkillAttackEffect, public ISkillEffect {
    CustomUnitBehaviour* behaviour = nullptr;
    BaseSkill* source = nullptr;

    void OnCreate() override { behaviour = GetComponent<CustomUnitBehaviour>(); }

    void HandleAttack(int tickNumber, BaseSkill& skill, UnitShell& target, const DamageEvent&,
                      BattleTracker& battleTracker) override {
        source = &skill;
        battleTracker.ExecuteOnTick([this, &target] { Land(target); }, tickNumber);
    }

    void Land(UnitShell& target) {
        OnEffectVFX.Raise(target.ScenePosition(), target.Facing());
        if (behaviour) behaviour->Trigger(source->Owner(), target, source->Tracker());
    }
};

/// Brings a soldier on foot over to the other side, and hits anything else a second time.
class StealUnitAttackEffect final : public BaseSkillAttackEffect, public ISkillEffect {
    int stunDuration = 0;
    LinkToVFXEffect statusVFXLink;
    LinkToVFXEffect stunVFXLink;
    int damagePercentToBuildings = 0;
    bool instaKillTargetIfNoRoomForUnitLeft = false;
    UnitShell* thief = nullptr;
    const BattleTracker* tracker = nullptr;

    void Describe(Fields& fields) override {
        BaseSkillAttackEffect::Describe(fields);
        fields.Add("stunDuration", stunDuration);
        fields.Add("statusVFXLink", statusVFXLink);
        fields.Add("stunVFXLink", stunVFXLink);
        fields.Add("damagePercentToBuildings", damagePercentToBuildings);
        fields.Add("instaKillTargetIfNoRoomForUnitLeft", instaKillTargetIfNoRoomForUnitLeft);
    }

    void HandleAttack(int tickNumber, BaseSkill& skill, UnitShell& target, const DamageEvent& damageEvent,
                      BattleTracker& battleTracker) override {
        thief = &skill.Owner();
        if (target.Stats().unitType != UnitType::WalkingUnit) {
            DamageEvent second = damageEvent;
            second.damage = thief->Stats().damage * damagePercentToBuildings / 100;
            target.Damage(thief, second);
        } else if (battleTracker.TryConvertUnitToEnemyFaction(target)) {
            OnEffectVFX.Raise(target.ScenePosition(), target.Facing());
            if (stunDuration <= 0) return Mark(target, tickNumber);
            target.SetStun(tickNumber, stunDuration, stunVFXLink);
            // The theft lies the stun's length behind the tick that gives the mark. Two references are all that the
            // action holds, so that it needs no memory of its own.
            tracker = &battleTracker;
            battleTracker.ExecuteOnTick([this, &target] { Mark(target, tracker->CurrentTimerTick() - stunDuration); },
                                        tickNumber + stunDuration);
        } else if (instaKillTargetIfNoRoomForUnitLeft) {
            target.ScheduleDeath(DeathCause::NoHp);
        }
    }

    /// Given once the stun is over, but counted from the theft.
    void Mark(UnitShell& stolen, int theftTick) const {
        stolen.AddEffectFromUnit({.type = EffectOverTimeType::VisualOnly, .duration = std::numeric_limits<int>::max()},
                                 *thief, statusVFXLink, theftTick);
    }
};

VORLEN_COMPONENT(ExplosionAttackEffect);
VORLEN_COMPONENT(CustomBehaviourAttackEffect);
VORLEN_COMPONENT(StealUnitAttackEffect);

}  // namespace

}  // namespace Vorlen::Battle
