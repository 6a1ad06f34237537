#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/BaseSkillAttackEffect.h"
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// The hit effects that leave buffs, effects over time and stuns. Only content names them.
namespace {

bool RollChance(const UnitShell& target, int percent) {
    return Randomizer::Roll(target.Cell(), Randomizer::EventType::StrayHit, percent, 0);
}

/// May leave a buff on the unit that was hit.
class BuffAttackEffect final : public BaseSkillAttackEffect {
    int chance = 10;
    BuffParams buff;
    LinkToVFXEffect vfxLink;

    void Describe(Fields& fields) override {
        BaseSkillAttackEffect::Describe(fields);
        fields.Add("chance", chance);
        fields.Add("buff", buff);
        fields.Add("vfxLink", vfxLink);
    }

    void HandleAttack(int, BaseSkill&, UnitShell& target, const DamageEvent&, BattleTracker&) override {
        if (RollChance(target, chance)) target.AddBuff(buff, vfxLink);
    }
};

/// May leave an effect over time on a unit of the vulnerable group.
class EffectOverTimeAttackEffect final : public BaseSkillAttackEffect {
    int chance = 10;
    EffectOverTime effect;
    LinkToVFXEffect vfxLink;
    LinkToUnitGroup vulnerableUnitGroupLink;
    std::shared_ptr<const UnitGroup> vulnerableUnitGroup;

    void Describe(Fields& fields) override {
        BaseSkillAttackEffect::Describe(fields);
        fields.Add("chance", chance);
        fields.Add("effect", effect);
        fields.Add("vfxLink", vfxLink);
        fields.Add("vulnerableUnitGroupLink", vulnerableUnitGroupLink);
    }

    void OnCreate() override { vulnerableUnitGroup = UnitFilters::LoadGroup(vulnerableUnitGroupLink); }

    void HandleAttack(int, BaseSkill& skill, UnitShell& target, const DamageEvent&, BattleTracker&) override {
        if (!vulnerableUnitGroup)
            return Log::Error("EffectOverTimeAttackEffect doesn't have a vulnerableUnitGroupLink set!");
        if (!target.IsInGroup(*vulnerableUnitGroup)) return;
        // Unlike the other effects, this one makes no roll for a certainty.
        if (chance >= 100 || RollChance(target, chance)) target.AddEffectFromUnit(effect, skill.Owner(), vfxLink);
    }
};

/// May stun the unit that was hit.
class StunAttackEffect final : public BaseSkillAttackEffect {
    int stunDurationTicks = 10;
    int chance = 10;
    int delayTicks = 5;
    LinkToVFXEffect vfxLink;

    void Describe(Fields& fields) override {
        BaseSkillAttackEffect::Describe(fields);
        fields.Add("stunDurationTicks", stunDurationTicks);
        fields.Add("chance", chance);
        fields.Add("delayTicks", delayTicks);
        fields.Add("vfxLink", vfxLink);
    }

    void HandleAttack(int tickNumber, BaseSkill&, UnitShell& target, const DamageEvent&, BattleTracker&) override {
        if (RollChance(target, chance)) target.SetStun(tickNumber + delayTicks, stunDurationTicks, vfxLink);
    }
};

/// Gives the bundle on its object to the units around the one that was hit, which counts as an enemy.
class AOEAttackEffect final : public BaseSkillAttackEffect {
    Cm radius;
    LinkToUnitGroup group;
    bool affectAllies = false;
    bool affectEnemies = false;
    std::shared_ptr<const UnitGroup> groupConfig;
    BuffsAndEffectsHub* buffsAndEffectsHub = nullptr;

    void Describe(Fields& fields) override {
        BaseSkillAttackEffect::Describe(fields);
        fields.Add("radius", radius);
        fields.Add("group", group);
        fields.Add("affectAllies", affectAllies);
        fields.Add("affectEnemies", affectEnemies);
    }

    void OnCreate() override {
        groupConfig = UnitFilters::LoadGroup(group);
        buffsAndEffectsHub = GetComponent<BuffsAndEffectsHub>();
    }

    void HandleAttack(int tickNumber, BaseSkill& skill, UnitShell& target, const DamageEvent&,
                      BattleTracker& battleTracker) override {
        if (!buffsAndEffectsHub) return;
        // The spots pass just the group and the sides kept, but tell the sides other than left and right apart no
        // further.
        SpotFilter admitted;
        admitted.AddGroup(groupConfig.get());
        if (!affectEnemies) admitted.KeepSide(target.EnemyFaction());
        if (!affectAllies) admitted.KeepSide(target.Faction());
        LivingUnitsInRange units(battleTracker, target.Cell(), radius, admitted);
        if (!affectEnemies) UnitFilters::ByFaction(units, target.EnemyFaction());
        if (!affectAllies) UnitFilters::ByFaction(units, target.Faction());
        for (UnitShell* unit : units) buffsAndEffectsHub->AddAll(&skill.Owner(), *unit, tickNumber);
        // Nothing is ever taken back, so the record need not grow.
        buffsAndEffectsHub->ClearActiveEffects();
    }
};

VORLEN_COMPONENT(BuffAttackEffect);
VORLEN_COMPONENT(EffectOverTimeAttackEffect);
VORLEN_COMPONENT(StunAttackEffect);
VORLEN_COMPONENT(AOEAttackEffect);

}  // namespace

}  // namespace Vorlen::Battle
