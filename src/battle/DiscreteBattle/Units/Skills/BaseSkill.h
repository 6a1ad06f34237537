#pragma once

#include <optional>

#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"
#include "battle/DiscreteBattle/Units/UnitList.h"
#include "data/SharedData/Battle/DamageEvent.h"
#include "data/SharedData/Skill.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Battle {

class BaseSkillAttackEffect;
class BattleTracker;
class DistanceInRange;

/// Something that a unit does to a target. Its object also carries the rules that choose the target and the effects
/// of its hits.
///
/// One use is `ProcessPreparation`, which may refuse, or change the duration and the cooldown; `GetDuration`; and then
/// the calls of a task (see `BaseTask`).
class BaseSkill : public Skill {
public:
    VORLEN_NESTED_ENUM(SkillEventType, int32_t, Explosion);

    // Raised and watched on the battle's thread alone.
    Event<DamageEvent, int> OnHit{Threads::One};  ///< With the tick at which the damage lands.
    Event<SkillEventType, Vector3Int> OnSkillEvent{Threads::One};

    LinkToSkillTemplate linkToView;

    void Describe(Fields& fields) override;

    BattleTracker& Tracker() const { return *battleTracker; }
    UnitShell& Owner() const { return *owner; }

    /// Runs when the unit is made, and again at every spawn.
    virtual void Init(BattleTracker& tracker, UnitShell& unit);

    /// Narrows the candidates by the rules from `firstRule` on, and then by `FinalTargetValidation`.
    void FindSuitableTarget(UnitShell& skillUser, UnitList& candidates, size_t firstRule = 0);
    /// `RulesProcessor::SelectNear` of the skill's rules; nothing without them. Inline, as each try of a skill asks.
    std::optional<size_t> SelectNear(const UnitShell& skillUser, const SpotFilter& filter, UnitList& toFill) const {
        if (!rulesProcessor) return std::nullopt;
        return rulesProcessor->SelectNear(*battleTracker, skillUser, filter, toFill);
    }
    /// `RulesProcessor::NearVacancy` of the skill's rules; null without them.
    const UnitSpots::Vacancy* NearVacancy() const { return rulesProcessor ? &rulesProcessor->NearVacancy() : nullptr; }
    virtual void FinalTargetValidation(UnitShell& /*skillUser*/, UnitList& /*candidates*/) {}

    virtual bool ProcessPreparation(UnitShell& /*target*/) { return true; }
    /// Without one, only an interruption ends the use.
    virtual std::optional<int> GetDuration(UnitShell& /*target*/) { return skillDurationTicks; }
    virtual void ProcessStart(int /*startTick*/) {}
    virtual void ProcessTick(int /*tickNumber*/) {}
    virtual void ProcessRealTime(float /*battleTime*/) {}
    virtual void ProcessUnexpectedEnd() {}
    virtual void ProcessEnd() {}
    /// Whether the skill now watches its owner's cell, so that the owner must tell it of every change.
    virtual bool WatchesOwnerCell() const { return false; }

    /// Tells the owner, then the hit effects, then `OnHit`. `tickNumber` is when the damage lands.
    void NotifyAboutAttack(int tickNumber, UnitShell& target, const DamageEvent& damageEvent);
    void NotifyAboutSkillEvent(SkillEventType skillEvent, Vector3Int position) {
        OnSkillEvent.Raise(skillEvent, position);
    }

protected:
    /// Deals the damage and reports it.
    void Strike(int tickNumber, UnitShell& target, const DamageEvent& damageEvent);

    /// A share of the owner's own figures, without buffs.
    int OwnerDamage(int percent) const;
    int OwnerArmorPenetration(int percent) const;

    /// For a skill that needs a range: finds the object's `DistanceInRange`, or complains and adds a default one.
    void RequireRangeRule();
    int RuleRange() const;
    /// Keeps the candidates within that range and in sight.
    void KeepAttackable(UnitShell& skillUser, UnitList& candidates) const;

private:
    BattleTracker* battleTracker = nullptr;
    UnitShell* owner = nullptr;
    RulesProcessor* rulesProcessor = nullptr;
    DistanceInRange* distanceInRangeRule = nullptr;
    std::vector<BaseSkillAttackEffect*> attackEffects;
};

}  // namespace Vorlen::Battle
