/*
 * Carries hits, buffs and timed effects through to a unit's health and combat values. Damage
 * settles a hit against armour at once, then either withdraws it or queues it for
 * ProcessDelayedDamage, and effects that hurt feed back into Damage without an attacker. Buffs are
 * folded into two running sums that the GetBuffed methods read, while effects are looked up
 * through a count per type. Delayed hits, buffs and effects each have a due tick that lets their
 * pass be left out while nothing can happen, so code that adds an entry must also bring that tick
 * forward.
 */
#include "battle/DiscreteBattle/Units/HealthTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

// Immunity, armour and the attacker's bonus are all settled here, when the hit is dealt. A delayed
// hit keeps that result, so a buff or immunity gained before it lands changes nothing. OnDamaged
// is raised now as well, for a delayed hit before any health is gone.
void UnitShell::Damage(UnitShell* attacker, DamageEvent dmgEvent) {
    OnDamagedRaw.Raise(this, dmgEvent);
    if (IsDamageIgnored(dmgEvent)) return;

    dmgEvent.damage =
        CalculateDamage(dmgEvent.damage, GetBuffedArmor(), dmgEvent.armorPenetration, dmgEvent.ignoreArmor);
    if (attacker) dmgEvent.damage = GetExtraDamageFromEffects(dmgEvent.damage, *attacker);

    if (dmgEvent.delayTicks <= 0) {
        WithdrawHealth(dmgEvent, attacker);
    } else {
        delayedDamageList.push_back({Now() + dmgEvent.delayTicks, dmgEvent, attacker});
        delayedDamageDueTick = std::min(delayedDamageDueTick, delayedDamageList.back().tickToApplyDamage);
    }
    OnDamaged.Raise(this, dmgEvent);
}

// IgnoreIncomingDamage covers every damage type, so it is asked before the immunity that belongs
// to the one type.
bool UnitShell::IsDamageIgnored(const DamageEvent& damage) const {
    using enum EffectOverTimeType;
    if (HasEffect(IgnoreIncomingDamage)) return true;
    switch (damage.type) {
        case DamageEvent::Type::StrayHit:
            return HasEffect(IgnoreStrayHitDamage);
        case DamageEvent::Type::AOE:
            return HasEffect(IgnoreAOEDamage);
        case DamageEvent::Type::Direct:
            return HasEffect(IgnoreDirectDamage);
        case DamageEvent::Type::Ability:
            return HasEffect(IgnoreAbilityDamage);
        case DamageEvent::Type::Effect:
            return HasEffect(IgnoreEffectDamage);
    }
    return false;
}

int UnitShell::CalculateDamage(int damage, int armor, int armorPenetration, bool ignoreArmor) const {
    if (ignoreArmor) return damage;
    const int precision = settings->armorCalculationPrecision;
    const int base = settings->armorEffectCalculationBase;
    // The factor is the share of damage let through, scaled by the precision so that integers can
    // hold it. With a precision of 1000, a base of 100 and 50 armour left after penetration it is
    // 100000 / 150 = 666, and 200 damage becomes 133. Penetration beyond the armour counts as no
    // armour and adds no damage.
    const int factor = precision * base / (std::max(armor - armorPenetration, 0) + base);
    return damage * factor / precision;
}

int UnitShell::GetExtraDamageFromEffects(int baseDamage, const UnitShell& attacker) const {
    const auto* bonus = attacker.TryGetEffectOverTime(EffectOverTimeType::IncreaseDamageTowardSpecificTargets);
    if (!bonus) return baseDamage;
    const auto victims = UnitFilters::LoadGroup(bonus->effect.unitGroupFilter);
    // The value is a percentage of the whole, not an addition: 150 turns 40 damage into 60. Only
    // the attacker's first effect of this type counts.
    return victims && IsInGroup(*victims) ? baseDamage * bonus->effect.value / 100 : baseDamage;
}

void UnitShell::WithdrawHealth(const DamageEvent& damageEvent, UnitShell* attacker) {
    healthTracker->Withdraw(damageEvent.damage);
    if (attacker) attacker->OnEnemyDamaged.Raise(damageEvent);
    lastDamagedTick.Set(Now());
}

void UnitShell::ProcessDelayedDamage(int tickNumber) {
    if (tickNumber < delayedDamageDueTick) return;
    // Going backwards lets an entry be erased without shifting those still to be visited. Hits due
    // at the same tick therefore land newest first.
    for (size_t index = delayedDamageList.size(); index-- > 0;) {
        if (delayedDamageList[index].tickToApplyDamage > tickNumber) continue;
        // A copy, because withdrawing health raises events, and a listener that deals another
        // delayed hit may make the list reallocate.
        const DelayedDamage due = delayedDamageList[index];
        WithdrawHealth(due.damageEvent, due.attackerUnitShell);
        delayedDamageList.erase(delayedDamageList.begin() + index);
    }
    delayedDamageDueTick = std::numeric_limits<int>::max();
    for (const DelayedDamage& waiting : delayedDamageList) {
        delayedDamageDueTick = std::min(delayedDamageDueTick, waiting.tickToApplyDamage);
    }
}

void UnitShell::Heal(int amount) {
    healthTracker->Heal(amount);
}

int UnitShell::GetBuffedDamage(int baseDamage) const {
    return BuffParams::CalculateBuff(baseDamage, addBuffParams.damagePerShot, multBuffParams.damagePerShot);
}

int UnitShell::GetBuffedArmor() const {
    return BuffParams::CalculateBuff(stats->armor, addBuffParams.armor, multBuffParams.armor);
}

int UnitShell::GetBuffedArmorPenetration(int baseArmorPenetration) const {
    return BuffParams::CalculateBuff(baseArmorPenetration, addBuffParams.armorPenetration,
                                     multBuffParams.armorPenetration);
}

int UnitShell::AddBuff(const BuffParams& buffParams, const LinkToVFXEffect& vfxLink) {
    if (buffParams.overwriteExistingBuff) {
        // Every matching buff goes, each with its own OnVFXRemoved, and the new one gets a fresh
        // id. The search starts again after each removal, as the slots have changed.
        const auto isSame = [&](const BuffParams& buff) { return buff.IsTheSameFor(buffParams); };
        while (const auto* same = buffs.FindFirst(isSame)) RemoveBuffById(same->id);
    }
    const int id = ++effectAutoId;
    BuffParams buff = buffParams;
    buff.startTick = Now();
    buffs.Add(id, buff);
    buffsDueTick = Anytime;
    // The first buff of a new life finds sums that still hold the previous life's buffs, so they
    // must be rebuilt rather than added to.
    if (buffSumsCurrent) {
        AddToBuffSums(buff);
    } else {
        RecalculateBuffs();
    }
    if (vfxLink.HasValue()) OnVFXAdded.Raise(id, vfxLink);
    return id;
}

void UnitShell::RemoveBuffById(int id) {
    buffs.Remove(id);
    RecalculateBuffs();
    OnVFXRemoved.Raise(id);
}

void UnitShell::RecalculateBuffs() {
    addBuffParams = BuffParams::zero();
    multBuffParams = BuffParams::one();
    for (const auto& [id, buff] : buffs.Slots()) {
        // Ids are handed out from 1 on, and id 0 marks an empty slot.
        if (id != 0) AddToBuffSums(buff);
    }
    buffSumsCurrent = true;
}

/// The sums are of integers that wrap, the same in any order, so that a new buff adds to them as they stand.
void UnitShell::AddToBuffSums(const BuffParams& buff) {
    if (buff.buffOperation == BuffOperation::Absolute) addBuffParams = addBuffParams + buff;
    // Percentages add up instead of multiplying: two buffs that each lie a fifth above one() give
    // two fifths above it, not 1.44 times.
    if (buff.buffOperation == BuffOperation::Percentage) multBuffParams = multBuffParams - BuffParams::one() + buff;
}

void UnitShell::ProcessBuffs(int tickNumber) {
    if (tickNumber < buffsDueTick) return;
    const auto hasExpired = [=](const BuffParams& buff) {
        // A duration of zero or less never runs out. A buff of 30 ticks added at tick 100 still
        // holds at 129 and is removed at 130.
        return buff.duration > 0 && tickNumber - buff.startTick >= buff.duration;
    };
    while (const auto* expired = buffs.FindFirst(hasExpired)) RemoveBuffById(expired->id);

    // Summed in 64 bits, so that a very long duration is capped at the largest int instead of
    // wrapping into the past.
    int64_t due = std::numeric_limits<int>::max();
    for (const auto& [id, buff] : buffs.Slots()) {
        if (id != 0 && buff.duration > 0) due = std::min(due, int64_t{buff.startTick} + buff.duration);
    }
    buffsDueTick = static_cast<int>(due);
}

// The source is kept by pointer and its damage is read each time the effect acts, so that unit
// must outlive the effect.
int UnitShell::AddEffectFromUnit(const EffectOverTime& effect, UnitShell& sourceUnit, const LinkToVFXEffect& vfxLink,
                                 std::optional<int> startTick) {
    return AddEffect({startTick.value_or(Now()), effect, &sourceUnit}, vfxLink);
}

int UnitShell::AddEffectFromAbility(const EffectOverTime& effect, const LinkToVFXEffect& vfxLink) {
    return AddEffect({Now(), effect, nullptr}, vfxLink);
}

int UnitShell::AddEffect(EffectOverTimeWrapper wrapper, const LinkToVFXEffect& vfxLink) {
    if (wrapper.effect.overwriteExistingEffect) {
        const auto isSame = [&](const EffectOverTimeWrapper& each) { return each.effect.ValueEquals(wrapper.effect); };
        // The replacement takes over the slot and the id, with its own start tick. It does not act
        // at once, no visual event is raised and the counts stay untouched, which holds only while
        // ValueEquals matches effects of one type.
        if (const auto* same = activeEffects.FindFirst(isSame)) {
            *activeEffects.Find(same->id) = std::move(wrapper);
            effectsDueTick = Anytime;
            return same->id;
        }
    }
    const int id = ++effectAutoId;
    // Acts before it is stored, so its own type is not yet counted while the resulting damage or
    // healing runs.
    if (wrapper.effect.startDelay <= 0) ApplyEffect(wrapper);
    if (vfxLink.HasValue()) OnVFXAdded.Raise(id, vfxLink);
    StoreEffect(id, std::move(wrapper));
    return id;
}

void UnitShell::StoreEffect(int id, EffectOverTimeWrapper wrapper) {
    // An effect queued during the pass is not counted until the pass is over, so HasEffect does
    // not see it before then.
    if (processingEffects) {
        scheduledEffects.emplace_back(id, std::move(wrapper));
        return;
    }
    CountEffect(wrapper.effect.type, 1);
    activeEffects.Add(id, std::move(wrapper));
    effectsDueTick = Anytime;
}

void UnitShell::CountEffect(EffectOverTimeType type, int change) {
    int16_t& count = effectCounts[static_cast<size_t>(type)];
    count = static_cast<int16_t>(count + change);
    // Only the step from 0 to 1 or from 1 to 0 changes what the unit is to others; a second effect
    // of the same type does not. This relies on a change of exactly 1 or -1.
    const bool firstOrLast = count == (change > 0 ? 1 : 0);
    if (!firstOrLast || spotIndex < 0) return;
    if (type == EffectOverTimeType::VisibilityMask) battleTracker->Spots().CountMasked(change);
    if (type == EffectOverTimeType::ImmuneToAggro) battleTracker->Spots().Refresh(*this);
}

void UnitShell::RemoveEffectById(int id) {
    if (processingEffects) return expiredEffects.push_back(id);
    // An id can be queued for removal twice in one pass, by running out and by a call. The lookup
    // keeps the count from dropping twice, while OnVFXRemoved is raised each time.
    if (const auto* wrapper = activeEffects.Find(id)) CountEffect(wrapper->effect.type, -1);
    activeEffects.Remove(id);
    OnVFXRemoved.Raise(id);
}

namespace {

/// Effects of every other type act just by being there.
bool ActsOverTime(EffectOverTimeType type) {
    using enum EffectOverTimeType;
    return type == Heal || type == ReceiveDamage || type == ReceiveDamageIgnoringArmor;
}

/// The first tick from `from` on at which the effect pass has work with this effect: it acts, or it runs out.
int64_t DueTick(const UnitShell::EffectOverTimeWrapper& wrapper, int from) {
    const EffectOverTime& effect = wrapper.effect;
    const int64_t start = int64_t{wrapper.startTick} + effect.startDelay;
    const int64_t end = std::max<int64_t>(from, start + effect.duration);
    if (!ActsOverTime(effect.type)) return end;
    int64_t acts = std::max<int64_t>(from, start);
    if (effect.interval != 0) {
        // The ticks since the start are a multiple of the interval; before the start they can be below zero.
        const int64_t interval = std::abs(int64_t{effect.interval});
        // Rounds up to the next multiple of the interval, counted from the start tick and not from
        // the end of the delay. With start 100, delay 5, interval 10 and from 101, acts begins at
        // 105, the remainder is 5, and the result is 110. The outer remainder adds nothing when
        // the tick already fits.
        acts += (interval - (acts - wrapper.startTick) % interval) % interval;
    }
    return std::min(acts, end);
}

}  // namespace

void UnitShell::ApplyEffect(const EffectOverTimeWrapper& wrapper) {
    const EffectOverTime& effect = wrapper.effect;
    if (!ActsOverTime(effect.type)) return;
    if (effect.type == EffectOverTimeType::Heal) return Heal(effect.value);

    const bool ignoreArmor = effect.type == EffectOverTimeType::ReceiveDamageIgnoringArmor;
    const UnitShell* source = wrapper.sourceUnit;
    // With a source the value is a percentage of its damage without buffs: 25 of 80 gives 20.
    // Without one, the 100 cancels out and the value is the damage itself.
    Damage(nullptr, {.type = source ? DamageEvent::Type::Effect : DamageEvent::Type::Ability,
                     .damage = effect.value * (source ? source->Stats().damage : 100) / 100,
                     .ignoreArmor = ignoreArmor});
}

void UnitShell::ProcessEffects(int tickNumber) {
    // Until the flag is cleared, additions and removals wait, so the slots stay where they are. An effect that is
    // overwritten meanwhile makes the next pass due.
    processingEffects = true;
    effectsDueTick = std::numeric_limits<int>::max();
    int64_t due = effectsDueTick;
    for (const auto& [id, wrapper] : activeEffects.Slots()) {
        if (id == 0) continue;
        const EffectOverTime& effect = wrapper.effect;
        const int elapsed = tickNumber - wrapper.startTick;
        if (elapsed >= effect.startDelay && (effect.interval == 0 || elapsed % effect.interval == 0))
            ApplyEffect(wrapper);
        // Checked after acting, so an effect whose interval falls on its last tick still acts
        // there before it goes.
        if (elapsed >= int64_t{effect.startDelay} + effect.duration) {
            expiredEffects.push_back(id);
        } else {
            due = std::min(due, DueTick(wrapper, tickNumber + 1));
        }
    }
    processingEffects = false;
    // The minimum keeps an Anytime that an overwrite set during the loop; a plain assignment would
    // lose it.
    effectsDueTick = std::min(effectsDueTick, static_cast<int>(due));

    // The flag must be down by now, or StoreEffect would append to the very list being walked.
    // Additions go before removals, so that an effect both added and removed during the pass is
    // found and taken out.
    for (auto& [id, wrapper] : scheduledEffects) StoreEffect(id, std::move(wrapper));
    scheduledEffects.clear();
    for (int id : expiredEffects) RemoveEffectById(id);
    expiredEffects.clear();
}

const UnitShell::EffectOverTimeWrapper* UnitShell::TryGetEffectOverTime(EffectOverTimeType type) const {
    if (!HasEffect(type)) return nullptr;
    // Dereferenced unchecked, since a positive count promises an entry: counts and slots must
    // change together. The pointer leads into the slots, so it must not be kept across a change of
    // effects.
    return &activeEffects.FindFirst([=](const EffectOverTimeWrapper& each) { return each.effect.type == type; })->value;
}

const LinkToUnitGroup* UnitShell::TryGetPriorityTargetGroup() const {
    const auto* priority = TryGetEffectOverTime(EffectOverTimeType::TargetPriority);
    return priority ? &priority->effect.unitGroupFilter : nullptr;
}

}  // namespace Vorlen::Battle
