#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"
#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/CustomAOEEffect.h"
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// The perks that act when their owner dies or blows up. Only content names them.
namespace {

/// Reacts once to its owner's death, whatever the cause.
class DeathPerk : public BasePerk {
protected:
    void Init() override {
        thisLife += Owner().OnDeath.Add(this, [this](DeathCause cause) {
            OnDeath(cause);
            thisLife.Cancel();
        });
    }

    virtual void OnDeath(DeathCause cause) = 0;
};

/// Leaves a squad of the owner's level where the owner died.
class SpawnOnDeathPerk final : public DeathPerk {
    DeathCause deathCauseTrigger = DeathCause::SelfDestroy;
    LinkToUnit linkToUnit;

    void Describe(Fields& fields) override {
        DeathPerk::Describe(fields);
        fields.Add("deathCauseTrigger", deathCauseTrigger);
        fields.Required("linkToUnit", linkToUnit);
    }

    void OnDeath(DeathCause cause) override {
        if (cause != deathCauseTrigger) return;
        UnitState state = Owner().Config().unitState;
        state.linkToUnit = linkToUnit;
        Tracker().SpawnUnitWithState(Owner().Faction(), state, Owner().Cell().ToVector3(), Owner().Facing(), false);
    }
};

/// Sets off an area effect where the owner died.
class AOEBuffOnDeathPerk final : public DeathPerk {
    std::vector<DeathCause> activateOnDeathCauses;
    Handle<CustomAOEEffect> aoeEffect;

    void Describe(Fields& fields) override {
        DeathPerk::Describe(fields);
        fields.Add("activateOnDeathCauses", activateOnDeathCauses);
        fields.Add("aoeEffect", aoeEffect);
    }

    void OnCreate() override { FindIfUnset(aoeEffect); }

    void OnDeath(DeathCause cause) override {
        if (aoeEffect && Contains(activateOnDeathCauses, cause))
            aoeEffect->Trigger(&Owner(), Tracker(), Owner().Cell(), Owner().Facing());
    }
};

/// Sets off an area effect wherever one of the owner's skills reports an event, such as an explosion.
class AOEBuffOnDeathPerkNew final : public BasePerk {
    std::vector<BaseSkill::SkillEventType> activateOnSkillEvent;
    Handle<CustomAOEEffect> aoeEffect;

    void Describe(Fields& fields) override {
        BasePerk::Describe(fields);
        fields.Add("activateOnSkillEvent", activateOnSkillEvent);
        fields.Add("aoeEffect", aoeEffect);
    }

    void Init() override {
        FindIfUnset(aoeEffect);
        for (BaseSkill* skill : Owner().GetSkillObjects())
            thisLife += skill->OnSkillEvent.Add(this, &AOEBuffOnDeathPerkNew::OnSkillEvent);
    }

    void OnSkillEvent(BaseSkill::SkillEventType type, Vector3Int cell) {
        if (aoeEffect && Contains(activateOnSkillEvent, type))
            aoeEffect->Trigger(&Owner(), Tracker(), cell, Owner().Facing());
    }
};

/// Releases a player ability, once in a life, when its owner first notices an enemy.
class ActivateAbilityOnAggro final : public BasePerk {
    Handle<BaseAbility> ability;
    float abilityStartDelay = 0;  ///< Seconds.
    bool dieOnActivation = false;
    bool activateOnDeath = false;

    void Describe(Fields& fields) override {
        BasePerk::Describe(fields);
        fields.Required("ability", ability);
        fields.Add("abilityStartDelay", abilityStartDelay);
        fields.Add("dieOnActivation", dieOnActivation);
        fields.Add("activateOnDeath", activateOnDeath);
    }

    /// A life starts alive and unprovoked, so the first change of either state is the one to wait for.
    void Init() override {
        thisLife += Owner().AggroState().OnValueChanged.Add(this, &ActivateAbilityOnAggro::Fire);
        if (activateOnDeath) thisLife += Owner().AliveState().OnValueChanged.Add(this, &ActivateAbilityOnAggro::Fire);
    }

    void Fire() {
        thisLife.Cancel();
        const int startTick = Tracker().CurrentTimerTick() + Tracker().Settings().TimeToTicks(abilityStartDelay);
        Tracker().SpawnAbility(startTick, Owner().Faction(), *ability, Owner().Cell(), Owner().Facing(), &Owner());
        if (dieOnActivation && Owner().IsLiving()) Owner().ScheduleDeath(DeathCause::SelfDestroy);
    }
};

VORLEN_COMPONENT(SpawnOnDeathPerk);
VORLEN_COMPONENT(AOEBuffOnDeathPerk);
VORLEN_COMPONENT(AOEBuffOnDeathPerkNew);
VORLEN_COMPONENT(ActivateAbilityOnAggro);

}  // namespace

}  // namespace Vorlen::Battle
