/*
 * Gives buffs and effects to the units around the owner and tracks who holds them until the use
 * ends. Preparation checks head counts, the start empties the records, and each due tick compares
 * the units in range with `affectedUnits`: newcomers receive the whole bundle and those gone are
 * released. `affectedUnits` and `givenIds` run in parallel, a block of `IdsPerUnit()` ids to each
 * unit, so they must grow and shrink together. Spawns lead to the same comparison.
 */
#include "battle/DiscreteBattle/Units/Skills/AOEBuffSkill.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(AOEBuffSkill);

void AOEBuffSkill::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("affectVFXLink", affectVFXLink);
    fields.Add("buffs", buffs);
    fields.Add("effectsOverTime", effectsOverTime);
    fields.Add("removeBuffsOnLeavingArea", removeBuffsOnLeavingArea);
    fields.Add("minEnemiesInRangeToActivate", minEnemiesInRangeToActivate);
    fields.Add("minAlliesInRangeToActivate", minAlliesInRangeToActivate);
    fields.Add("startDelayTicks", startDelayTicks);
    fields.Add("effectRange", effectRange);
    fields.Add("effectRefreshIntervalTicks", effectRefreshIntervalTicks);
    fields.Add("affectsAllies", affectsAllies);
    fields.Add("affectsEnemies", affectsEnemies);
    fields.Add("filter", filter);
    fields.Add("includeSkillOwner", includeSkillOwner);
}

void AOEBuffSkill::OnCreate() {
    affectedUnits.reserve(UNITS_CACHE_CAPACITY);
    givenIds.reserve(UNITS_CACHE_CAPACITY * IdsPerUnit());
}

void AOEBuffSkill::FindUnitsInsideBuffArea(UnitList& toFill, bool affectedOnly) const {
    SpotFilter admitted{.except = includeSkillOwner ? nullptr : &Owner()};
    admitted.AddGroup(filter.get());
    // The spots leave out the other sides, but tell those other than left and right apart no further.
    if (affectedOnly && affectsAllies) admitted.KeepSide(Owner().Faction());
    if (affectedOnly && affectsEnemies) admitted.KeepSide(Owner().EnemyFaction());
    const LivingUnitsInRange inRange(Tracker(), Owner().Cell(), Cm::IntToCm(effectRange), admitted);
    toFill = inRange;
    if (affectedOnly) UnitFilters::BySideFlags(toFill, Owner().Faction(), affectsAllies, affectsEnemies);
}

// An empty area refuses the use even when both minimums are 0. The owner counts as an ally only
// with `includeSkillOwner`.
bool AOEBuffSkill::ProcessPreparation(UnitShell&) {
    ScratchUnits inside;
    FindUnitsInsideBuffArea(inside, false);
    const auto count = [&](Factions side) { return std::ranges::count(inside, side, &UnitShell::Faction); };
    return !inside.empty() && count(Owner().Faction()) >= minAlliesInRangeToActivate &&
           count(Owner().EnemyFaction()) >= minEnemiesInRangeToActivate;
}

void AOEBuffSkill::ProcessStart(int tick) {
    affectedUnits.clear();
    givenIds.clear();
    Tracker().OnUnitSpawned.Add(this, &AOEBuffSkill::OnUnitSpawned);
    startTick = tick;
    if (startDelayTicks == 0) ProcessTick(tick);
    OnStart.Raise(tick);
}

void AOEBuffSkill::OnUnitSpawned() {
    ProcessTick(Tracker().CurrentTimerTick());
}

void AOEBuffSkill::ProcessTick(int tick) {
    const int firstTick = startTick + startDelayTicks;
    // The first due tick passes whatever the interval; later ones follow the battle's ticks, not
    // the start. A start at 7 with a delay of 10 and an interval of 5 refreshes at 17, 20 and 25,
    // and a unit spawned at 18 waits for 20.
    if (tick < firstTick || (tick != firstTick && tick % std::max(effectRefreshIntervalTicks, 1) != 0)) return;

    ScratchUnits inside;
    FindUnitsInsideBuffArea(inside, true);
    // Most refreshes find the units affected so far in the same order, with any newcomers after them: then nobody
    // leaves, and no list needs marks.
    const auto kept = std::ranges::mismatch(inside, affectedUnits).in1 - inside.begin();
    if (static_cast<size_t>(kept) == affectedUnits.size()) {
        for (auto unit = inside.begin() + kept; unit != inside.end(); ++unit) OnUnitEnteredBuffArea(**unit);
        return;
    }
    // The units found are each there once, so that those who join the affected need no mark.
    const MarkedUnits affected(affectedUnits);
    for (UnitShell* unit : inside) {
        if (!affected.Contains(*unit)) OnUnitEnteredBuffArea(*unit);
    }
    const MarkedUnits stay(inside);
    // After a release the next unit slides into the same index, so the index must not advance.
    for (size_t index = 0; index < affectedUnits.size();) {
        if (stay.Contains(*affectedUnits[index])) {
            ++index;
        } else {
            Release(index);
        }
    }
}

void AOEBuffSkill::OnUnitEnteredBuffArea(UnitShell& unit) {
    // Buffs go before effects: `Release` tells the two kinds of id apart by this order alone.
    for (const BuffWrapper& buff : buffs) givenIds.push_back(unit.AddBuff(buff.GetBuff(), affectVFXLink));
    for (const EffectOverTime& effect : effectsOverTime) givenIds.push_back(unit.AddEffectFromUnit(effect, Owner()));
    affectedUnits.push_back(&unit);
}

void AOEBuffSkill::Release(size_t index) {
    // With two buffs and one effect, the unit at index 1 owns places 3 to 5: buffs at 3 and 4, the
    // effect at 5.
    const auto first = givenIds.begin() + index * IdsPerUnit();
    // Without this the unit keeps what it was given, and on its return to the area is given the
    // bundle again.
    if (removeBuffsOnLeavingArea) {
        auto id = first;
        for (; id != first + buffs.size(); ++id) affectedUnits[index]->RemoveBuffById(*id);
        for (; id != first + IdsPerUnit(); ++id) affectedUnits[index]->RemoveEffectById(*id);
    }
    givenIds.erase(first, first + IdsPerUnit());
    affectedUnits.erase(affectedUnits.begin() + index);
}

void AOEBuffSkill::ProcessEnd() {
    OnEnd.Raise();
    while (!affectedUnits.empty()) Release(0);
    // A handler left in place would let a later spawn hand out bundles after the end.
    Tracker().OnUnitSpawned.Remove(this, &AOEBuffSkill::OnUnitSpawned);
}

}  // namespace Vorlen::Battle
