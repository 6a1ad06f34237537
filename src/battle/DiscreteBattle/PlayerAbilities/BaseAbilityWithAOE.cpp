/*
 * Keeps a list of the units inside the circle and reports each change of it to the subclass. The
 * start call loads the unit group and subscribes to spawns. From then on both the ticks and the
 * spawns bring the list up to date, and a refresh tick also reports the units that are inside. The
 * end call unsubscribes, reports an exit for each unit left and destroys the object.
 */
#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

void BaseAbilityWithAOE::Describe(Fields& fields) {
    BaseAbility::Describe(fields);
    fields.Add("startDelayTicks", startDelayTicks);
    fields.Add("effectRange", effectRange);
    fields.Add("effectDurationTicks", effectDurationTicks);
    fields.Add("effectRefreshIntervalTicks", effectRefreshIntervalTicks);
    fields.Add("destroyDelayTicks", destroyDelayTicks);
    fields.Add("affectsAllies", affectsAllies);
    fields.Add("affectsEnemies", affectsEnemies);
    fields.Add("unitGroup", unitGroup);
}

void BaseAbilityWithAOE::ProcessStart(int tickNumber) {
    startTick = tickNumber;
    unitGroupCfg = UnitFilters::LoadGroup(unitGroup);
    unitsAffected.reserve(UNITS_CACHE_CAPACITY);
    Tracker().OnUnitSpawned.Add(this, &BaseAbilityWithAOE::UpdateAffected);
}

void BaseAbilityWithAOE::ProcessTick(int tickNumber) {
    const int elapsed = tickNumber - startTick - startDelayTicks;
    // Both ends count: a start at tick 100 with the default settings refreshes at 110, 120 and so
    // on up to 160. The `max` keeps an interval of 0 from dividing by zero and makes it refresh at
    // each tick.
    if (elapsed < 0 || elapsed > effectDurationTicks || elapsed % std::max(effectRefreshIntervalTicks, 1) != 0) return;
    UpdateAffected();
    // Walks a copy, since a subclass call that leads to a spawn would change the list during the
    // loop.
    for (UnitShell* unit : ScratchUnits(unitsAffected)) OnUnitStay(*unit);
}

void BaseAbilityWithAOE::ProcessEnd() {
    // Unsubscribed first, so that a spawn during the exits cannot fill the list again.
    Tracker().OnUnitSpawned.Remove(this, &BaseAbilityWithAOE::UpdateAffected);
    for (UnitShell* unit : std::exchange(unitsAffected, {})) OnUnitExit(*unit);
    GetObject().Destroy();
}

void BaseAbilityWithAOE::UpdateAffected() {
    SpotFilter admitted;
    admitted.AddGroup(unitGroupCfg.get());
    // The spots tell the sides other than left and right apart no further.
    if (!affectsAllies) admitted.DropSide(Faction());
    if (!affectsEnemies) admitted.KeepSide(Faction());
    LivingUnitsInRange inside(Tracker(), Position(), Cm::IntToCm(effectRange), admitted);
    UnitFilters::KeepIf(
        inside, [&](const UnitShell& unit) { return unit.Faction() == Faction() ? affectsAllies : affectsEnemies; });

    // Starts as all the units known so far. Those still inside are struck off, so what remains
    // after the loop has left.
    ScratchUnits gone(unitsAffected);
    for (UnitShell* unit : inside) {
        if (std::erase(gone, unit) > 0) continue;
        OnUnitEnter(*unit);
        unitsAffected.push_back(unit);
    }
    for (UnitShell* unit : gone) {
        OnUnitExit(*unit);
        std::erase(unitsAffected, unit);
    }
}

}  // namespace Vorlen::Battle
