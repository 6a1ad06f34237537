/*
 * Applies a configured bundle to a unit and records the ids it gets back, by which the effects and
 * buffs can later be removed. The stun has no record, so it always runs its course.
 */
#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"

#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(BuffsAndEffectsHub);

void BuffsAndEffectsHub::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("statusVFXLink", statusVFXLink);
    fields.Add("effects", effects);
    fields.Add("buffs", buffs);
    fields.Add("stunDurationTicks", stunDurationTicks);
    fields.Add("stunDelayTicks", stunDelayTicks);
}

void BuffsAndEffectsHub::OnCreate() {
    Reserve(UNITS_CACHE_CAPACITY);
}

// Multiplies by the present sizes of the two lists, so they have to be filled before this call.
void BuffsAndEffectsHub::Reserve(size_t count) {
    activeEffects.reserve(count * effects.size());
    activeBuffs.reserve(count * buffs.size());
}

void BuffsAndEffectsHub::AddAll(UnitShell* owner, UnitShell& target, int tickNumber) {
    // Only the first thing given carries the visual.
    static const LinkToVFXEffect none;
    const LinkToVFXEffect* visual = &statusVFXLink;
    // Yields the configured link at the first call and the empty one after that. Effects are asked
    // first, then buffs, then the stun, so a bundle of buffs alone shows it on its first buff.
    const auto takeVisual = [&]() -> const LinkToVFXEffect& { return *std::exchange(visual, &none); };

    for (const EffectOverTime& effect : effects) {
        const int id = owner ? target.AddEffectFromUnit(effect, *owner, takeVisual())
                             : target.AddEffectFromAbility(effect, takeVisual());
        activeEffects.push_back({id, &target});
    }
    for (const BuffWrapper& buff : buffs)
        activeBuffs.push_back({target.AddBuff(buff.GetBuff(), takeVisual()), &target});
    // The delay moves the start: given at tick 100 with a delay of 5, the stun begins at 105. A
    // duration of 0 means no stun.
    if (stunDurationTicks > 0) target.SetStun(tickNumber + stunDelayTicks, stunDurationTicks, takeVisual());
}

void BuffsAndEffectsHub::RemoveAll(UnitShell& target) {
    // Goes from the newest gift to the oldest, buffs before effects, and covers all the `AddAll`
    // calls made for this unit since the record was last cleared.
    for (size_t index = activeBuffs.size(); index-- > 0;) {
        if (activeBuffs[index].unit == &target) target.RemoveBuffById(activeBuffs[index].id);
    }
    for (size_t index = activeEffects.size(); index-- > 0;) {
        if (activeEffects[index].unit == &target) target.RemoveEffectById(activeEffects[index].id);
    }
}

// Forgets the ids without touching the units, so what was given before can no longer be taken back
// through `RemoveAll`.
void BuffsAndEffectsHub::ClearActiveEffects() {
    activeBuffs.clear();
    activeEffects.clear();
}

}  // namespace Vorlen::Battle
