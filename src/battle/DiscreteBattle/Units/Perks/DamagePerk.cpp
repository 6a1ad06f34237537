/*
 * Brackets each hit on the owner between two events: OnDamagedRaw puts the buffs and effects on,
 * and OnDamaged takes them off again. The ids that Arm gathers are what Disarm removes, so the two
 * id lists are the link between the handlers and cover the latest hit alone. A hit is answered
 * when CanBuff accepts it, the activators hold and no breaker does.
 */
#include "battle/DiscreteBattle/Units/Perks/DamagePerk.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

namespace {

/// Arms only against hits from the direction in which its owner looks.
class Shield final : public DamagePerk {
    int angle = 0;  ///< Degrees to either side.

    void Describe(Fields& fields) override {
        DamagePerk::Describe(fields);
        fields.Add("angle", angle);
    }

    bool CanBuff(const DamageEvent& damageEvent) const override {
        const Vector3 toSource = (damageEvent.sourcePosition - Owner().Cell()).ToVector3();
        const Vector3 ahead = (Owner().LookTarget() - Owner().Cell()).ToVector3();
        // Floored, then compared strictly: with an angle of 45, a source 44.9 degrees off counts
        // as 44 and passes, while one at 45 does not.
        return FloorToInt(Angle(toSource, ahead)) < angle;
    }
};

VORLEN_COMPONENT(Shield);

}  // namespace

void DamagePerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("buffs", buffs);
    fields.Add("effects", effects);
    fields.Add("keepBuffsAfterDamage", keepBuffsAfterDamage);
    fields.Add("allActivatorsRequired", allActivatorsRequired);
    fields.Add("activators", activators);
    fields.Add("breakers", breakers);
}

void DamagePerk::Init() {
    addedBuffs.reserve(buffs.size());
    addedEffects.reserve(effects.size());
    thisLife += Owner().OnDamagedRaw.Add(this, &DamagePerk::Arm);
    thisLife += Owner().OnDamaged.Add(this, &DamagePerk::Disarm);
}

void DamagePerk::Arm(UnitShell*, const DamageEvent& damageEvent) {
    // Cleared before the early return, so that after a refused hit Disarm finds no ids of an
    // earlier one. With keepBuffsAfterDamage the old ids are simply forgotten here, and what they
    // stood for is not taken back by this perk.
    addedEffects.clear();
    addedBuffs.clear();
    OnWillBeDamaged(damageEvent);
    if (!CanBuff(damageEvent) || !ConditionsAllow()) return;

    OnActivation.Raise();
    for (const BuffWrapper& buff : buffs) addedBuffs.push_back(Owner().AddBuff(buff.GetBuff()));
    for (const EffectOverTime& effect : effects) addedEffects.push_back(Owner().AddEffectFromUnit(effect, Owner()));
}

void DamagePerk::Disarm(UnitShell*, const DamageEvent& damageEvent) {
    if (!keepBuffsAfterDamage) {
        for (int id : addedBuffs) Owner().RemoveBuffById(id);
        for (int id : addedEffects) Owner().RemoveEffectById(id);
    }
    OnDamaged(damageEvent);
}

bool DamagePerk::ConditionsAllow() const {
    const auto holds = [this](Condition condition) { return Holds(condition); };
    // An empty list makes all_of true and any_of false, so a perk without activators arms only if
    // allActivatorsRequired is set. Empty breakers block nothing.
    const bool activated =
        allActivatorsRequired ? std::ranges::all_of(activators, holds) : std::ranges::any_of(activators, holds);
    return activated && std::ranges::none_of(breakers, holds);
}

bool DamagePerk::Holds(Condition condition) const {
    switch (condition) {
        case Condition::Attacking:
            return Owner().IsAttacking();
        case Condition::Moving:
            return Owner().MovingState().Value();
        case Condition::Stunned:
            return Owner().IsStunned();
        case Condition::Jumping:
            return Owner().IsJumping();
    }
    return false;
}

}  // namespace Vorlen::Battle
