/*
 * Hands out buffs and effects on entry and records the id of each, so that the exit call can take
 * back exactly what this ability gave.
 */
#include "battle/DiscreteBattle/PlayerAbilities/AOEBuff.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(AOEBuff);

void AOEBuff::Describe(Fields& fields) {
    BaseAbilityWithAOE::Describe(fields);
    fields.Add("removeBuffsOnExitArea", removeBuffsOnExitArea);
    fields.Add("buffs", buffs);
    fields.Add("effectsOverTime", effectsOverTime);
}

void AOEBuff::ProcessStart(int tickNumber) {
    // One record per unit and gift: 20 units with 2 buffs and 1 effect make room for 60.
    activeBuffs.reserve(Tracker().Units().size() * (buffs.size() + effectsOverTime.size()));
    BaseAbilityWithAOE::ProcessStart(tickNumber);
}

void AOEBuff::OnUnitEnter(UnitShell& unit) {
    constexpr int Endless = std::numeric_limits<int>::max();
    for (const BuffWrapper& wrapper : buffs) {
        BuffParams buff = wrapper.GetBuff();
        if (removeBuffsOnExitArea) buff.duration = Endless;
        activeBuffs.push_back({&unit, unit.AddBuff(buff, affectVFXLink), true});
    }
    // Taken by value, so that the endless duration changes this copy and not the setting that
    // later units receive.
    for (EffectOverTime effect : effectsOverTime) {
        if (removeBuffsOnExitArea) effect.duration = Endless;
        activeBuffs.push_back({&unit, unit.AddEffectFromAbility(effect), false});
    }
}

void AOEBuff::OnUnitExit(UnitShell& unit) {
    for (const Given& given : activeBuffs) {
        if (!removeBuffsOnExitArea || given.unit != &unit) continue;
        given.isBuff ? unit.RemoveBuffById(given.id) : unit.RemoveEffectById(given.id);
    }
    // The records go even when nothing is taken back. The gifts then run out by their own
    // durations, and a unit that comes in again is given a new set.
    std::erase_if(activeBuffs, [&](const Given& given) { return given.unit == &unit; });
}

}  // namespace Vorlen::Battle
