/*
 * Resolves a whole chain of hits inside one tick. Preparation stores the target, the start fixes
 * `damageTick`, and the tick equal to it discharges the chain, looking for another first unit if
 * the stored one is gone. The discharge rolls length and damage once and then walks from unit to
 * unit, taking each out of a shared candidate list so that none is struck twice.
 */
#include "battle/DiscreteBattle/Units/Skills/ChainedAttack.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(ChainedAttack);

namespace {

constexpr int precision = 1000;

}  // namespace

void ChainedAttack::IntRange::Describe(Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

void ChainedAttack::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("filter", filter);
    fields.Add("jumpsAmountRange", jumpsAmountRange);
    fields.Add("baseDamageRangePercent", baseDamageRangePercent);
    fields.Add("jumpRadiusMeters", jumpRadiusMeters);
    fields.Add("ticksBetweenJumps", ticksBetweenJumps);
    fields.Add("chargeTicks", chargeTicks);
    fields.Add("damageReductionWithEachJump", damageReductionWithEachJump);
    fields.Add("ignoreArmor", ignoreArmor);
    fields.Add("armorPenetrationPercent", armorPenetrationPercent);
    fields.Add("connectClosestTargets", connectClosestTargets);
}

void ChainedAttack::OnCreate() {
    RequireRangeRule();
    unitGroup = UnitFilters::LoadGroup(filter);
    chainedUnitsPositions.reserve(UsualCrowd);
}

void ChainedAttack::FinalTargetValidation(UnitShell& skillUser, UnitList& candidates) {
    KeepAttackable(skillUser, candidates);
}

bool ChainedAttack::ProcessPreparation(UnitShell& target) {
    startTarget = &target;
    OnPreparation.Raise(&target);
    return true;
}

void ChainedAttack::ProcessStart(int startTick) {
    damageTick = startTick + chargeTicks;
    Owner().SetLookTarget(startTarget->Cell());
    OnStart.Raise(startTick);
}

void ChainedAttack::ProcessTick(int tick) {
    // Tested for equality, so later ticks of the same use neither repeat the discharge nor make up
    // for a missed one.
    if (tick != damageTick) return;
    // The handle can be empty once the charge is over. The skill's own rules then choose from all
    // units, and if they leave nobody, nothing is struck.
    if (!startTarget) {
        ScratchUnits candidates(Tracker().Units());
        FindSuitableTarget(Owner(), candidates);
        startTarget = candidates.First();
    }
    if (startTarget) Discharge(*startTarget);
}

void ChainedAttack::Discharge(UnitShell& first) {
    const auto roll = [this](int min, int max) {
        return Randomizer::Roll(Owner().Cell(), Randomizer::EventType::ChainedAttack, min, max, 0);
    };
    // Counts the units struck, the first included: with 3, the loop strikes links 1, 2 and 3 and
    // stops. The first is struck even on a roll of 0.
    const int links = roll(jumpsAmountRange.min, jumpsAmountRange.max);
    int damage = roll(OwnerDamage(baseDamageRangePercent.min), OwnerDamage(baseDamageRangePercent.max));

    // The group and the faction bind only the leaps; `first` sets the faction and is not tested
    // against the group here.
    ScratchUnits candidates(Tracker().Units());
    UnitFilters::ByAlive(candidates);
    UnitFilters::ByFaction(candidates, first.Faction());
    UnitFilters::ByUnitGroup(candidates, unitGroup.get());
    std::erase(candidates, &first);

    chainedUnitsPositions.clear();
    UnitShell* unit = &first;
    for (int link = 1; unit; ++link) {
        chainedUnitsPositions.push_back(unit->ScenePosition());
        Strike(damageTick, *unit,
               {DamageEvent::Type::Direct, Owner().Cell(), unit->Cell(), damage,
                OwnerArmorPenetration(armorPenetrationPercent), ignoreArmor, ticksBetweenJumps * link});
        // Per mille of the current damage, not of the first: with a reduction of 250, 200 becomes
        // 150 and then 113, as 37.5 is cut to 37. It never falls below 1.
        damage = std::max(1, damage - damageReductionWithEachJump * damage / precision);
        unit = link < links ? TakeNextLink(candidates, unit->Cell()) : nullptr;
    }
    OnChainVFX.Raise(chainedUnitsPositions, ticksBetweenJumps);
}

UnitShell* ChainedAttack::TakeNextLink(UnitList& candidates, Vector3Int from) const {
    UnitShell* next = nullptr;
    // Squared, to compare with `SqrMagnitude`. Each find lowers the limit, but an equal distance
    // still passes: with radius 3 and squared distances 8, 5 and 5, the third unit wins.
    int limit = jumpRadiusMeters * jumpRadiusMeters;
    for (UnitShell* unit : candidates) {
        const int distance = (unit->Cell() - from).SqrMagnitude();
        if (distance > limit) continue;
        next = unit;
        limit = distance;
        if (!connectClosestTargets) break;
    }
    std::erase(candidates, next);
    return next;
}

}  // namespace Vorlen::Battle
