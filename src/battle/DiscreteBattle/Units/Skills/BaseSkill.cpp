/*
 * Holds what skills share: narrowing down targets, striking them and scaling the owner's stats.
 * `Init` has to come first, because striking and scaling read the owner and the tracker it stores.
 * Candidates pass the object's rules and then the subclass's validation. A strike damages the
 * target, then informs the owner, the hit effects and the `OnHit` listeners, in that order.
 */
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/Units/AbilityRules/DistanceInRange.h"
#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/BaseSkillAttackEffect.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

namespace {

/// Keeps its unit busy and does nothing else.
class Empty final : public BaseSkill {};

VORLEN_COMPONENT(Empty);

}  // namespace

void BaseSkill::Describe(Fields& fields) {
    Skill::Describe(fields);
    fields.Add("linkToView", linkToView);
}

void BaseSkill::Init(BattleTracker& tracker, UnitShell& unit) {
    // The components are looked up only while there is no owner; a later call just swaps the
    // tracker and the unit.
    if (!owner) {
        attackEffects = GetComponents<BaseSkillAttackEffect>();
        rulesProcessor = GetComponent<RulesProcessor>();
    }
    battleTracker = &tracker;
    owner = &unit;
}

void BaseSkill::FindSuitableTarget(UnitShell& skillUser, UnitList& candidates, size_t firstRule) {
    // The rules and the validation only take candidates away.
    if (candidates.empty()) return;
    if (rulesProcessor) rulesProcessor->Process(skillUser, candidates, firstRule);
    FinalTargetValidation(skillUser, candidates);
}

void BaseSkill::NotifyAboutAttack(int tickNumber, UnitShell& target, const DamageEvent& damageEvent) {
    owner->NotifyAboutAttack(target);
    for (BaseSkillAttackEffect* effect : attackEffects)
        effect->HandleAttack(tickNumber, *this, target, damageEvent, *battleTracker);
    OnHit.Raise(damageEvent, tickNumber);
}

void BaseSkill::Strike(int tickNumber, UnitShell& target, const DamageEvent& damageEvent) {
    target.Damage(owner, damageEvent);
    // The effects are called at once but told the tick of the landing: a strike at 40 with a delay
    // of 3 passes 43.
    NotifyAboutAttack(tickNumber + damageEvent.delayTicks, target, damageEvent);
}

int BaseSkill::OwnerDamage(int percent) const {
    // Multiplying first matters in whole numbers: 15 at 50 percent gives 7, while dividing first
    // would give 0.
    return owner->Stats().damage * percent / 100;
}

int BaseSkill::OwnerArmorPenetration(int percent) const {
    return owner->Stats().armorPenetration * percent / 100;
}

// `RuleRange` reads the pointer without a test, so a skill that uses it or `KeepAttackable` must
// call this beforehand.
void BaseSkill::RequireRangeRule() {
    distanceInRangeRule = GetComponent<DistanceInRange>();
    if (distanceInRangeRule) return;
    Log::Error("skill {0} has no 'distance in range' rule which is required by base attack skill. Adding default one.",
               GetObject().Name());
    distanceInRangeRule = GetObject().AddComponent<DistanceInRange>();
}

int BaseSkill::RuleRange() const {
    return distanceInRangeRule->GetMaxRange();
}

void BaseSkill::KeepAttackable(UnitShell& skillUser, UnitList& candidates) const {
    UnitFilters::KeepIf(candidates, [&](UnitShell& unit) {
        return BattleHelper::CloseEnoughToAttackAndCanSee(skillUser, unit, RuleRange());
    });
}

}  // namespace Vorlen::Battle
