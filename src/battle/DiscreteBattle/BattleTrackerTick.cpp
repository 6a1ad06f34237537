#include "battle/DiscreteBattle/BattleTracker.h"

#include <algorithm>
#include <limits>

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"
#include "battle/DiscreteBattle/ResourceTracker.h"
#include "battle/DiscreteBattle/SpawnAreaController.h"
#include "battle/DiscreteBattle/UnitPools.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::Battle {

namespace {

/// Carries out and removes the entries whose tick has come, first to last. Carrying one out may append others, which
/// lower `dueTick`; the walk visits them too, and leaves `dueTick` at the earliest tick of those that wait.
template <class Entry>
void CarryOutDue(std::vector<Entry>& pending, int& dueTick, int tick, auto carryOut) {
    if (tick < dueTick) return;
    int earliest = std::numeric_limits<int>::max();
    for (size_t index = 0; index < pending.size();) {
        if (pending[index].tickNumber > tick) {
            earliest = std::min(earliest, pending[index].tickNumber);
            ++index;
            continue;
        }
        carryOut(Entry(pending[index]));
        pending.erase(pending.begin() + index);
    }
    dueTick = earliest;
}

/// Visits the entries that are there at the start. The list may grow meanwhile, and game over empties that of units.
template <class T>
void ForEachPresent(const std::vector<T*>& list, auto visit) {
    for (size_t index = 0, count = list.size(); index < count && index < list.size(); ++index) visit(*list[index]);
}

}  // namespace

void BattleTracker::ExecuteOnTick(std::function<void()> action, int timeTick) {
    if (currentTick >= timeTick) {
        action();
    } else {
        executeOnTickActionList.push_back({timeTick, std::move(action)});
    }
}

void BattleTracker::ProcessTick(int tick) {
    currentTick = tick;
    spawnAreaController->TickUpdate(tick);
    CarryOutDue(deferredIncomes, incomesDueTick, tick,
                [&](const DeferredIncome& due) { Enroll(due.faction, due.linkToCard); });
    CarryOutDue(deferredSpawns, spawnsDueTick, tick, [&](const DeferredSpawn& due) { Spawn(due); });
    ForEachPresent(units, [&](UnitShell& unit) { unit.ProcessTick(tick); });
    ForEachPresent(abilities, [&](BaseAbility& ability) { ability.ProcessTick(tick); });
    RemoveFinished(tick);

    for (size_t index = executeOnTickActionList.size(); index-- > 0;) {
        if (executeOnTickActionList[index].tick != tick) continue;
        const auto action = std::move(executeOnTickActionList[index].action);
        executeOnTickActionList.erase(executeOnTickActionList.begin() + index);
        action();
    }
}

void BattleTracker::RemoveFinished(int tick) {
    bool leftDied = false;
    bool rightDied = false;
    // The dead in the list are those that fell in this tick, so that most ticks have none to look for.
    for (size_t index = fallen.empty() ? 0 : units.size(); index-- > 0;) {
        UnitShell& unit = *units[index];
        if (unit.IsLiving()) continue;
        (unit.Faction() == Factions::Left ? leftDied : rightDied) = true;
        spots.Remove(unit);
        pools->ReturnUnitToPool(unit);
        units.erase(units.begin() + index);
    }
    fallen.clear();
    // The sides' lists keep the battle's order, so that taking out the dead parts the rest as before.
    const auto dead = [](UnitShell* unit) { return !unit->IsLiving(); };
    if (leftDied) std::erase_if(left.units, dead);
    if (rightDied) std::erase_if(right.units, dead);

    for (size_t index = abilities.size(); index-- > 0;) {
        if (abilities[index]->EndTick() > tick) continue;
        abilities[index]->ProcessEnd();
        abilities.erase(abilities.begin() + index);
    }

    if (leftDied) left.resources->NotifyAboutUnitsCountChange();
    if (rightDied) right.resources->NotifyAboutUnitsCountChange();
    if (leftDied || rightDied) CheckObjectives(false);
}

void BattleTracker::ProcessRealTime(float battleTime) {
    ForEachPresent(units, [&](UnitShell& unit) { unit.ProcessRealTime(battleTime); });
    ForEachPresent(abilities, [&](BaseAbility& ability) { ability.ProcessRealTime(battleTime); });
    OnBattleTimeChanged.Raise(battleTime);
}

void BattleTracker::Enroll(Factions faction, const LinkToCard& linkToCard) {
    const auto card = FindCard(linkToCard);
    if (!card) {
        Log::Error("cant get card config for: {0}", linkToCard.LinkedObjectId());
        return;
    }
    if (card->resourceAmount > 0) AddEnergy(faction, card->resourceAmount);
    if (card->template_) {
        AddSkillCard(faction, linkToCard);
    } else if (card->resourceAmount <= 0) {
        Log::Error("cant get ability template and resource is 0 for: {0}", linkToCard.LinkedObjectId());
    }
}

void BattleTracker::AddEnergy(Factions faction, int amount) {
    SideOf(faction).resources->AddEnergy(amount);
    if (faction == Factions::Left) OnEnergyAdded.Raise(amount);
}

void BattleTracker::AddSkillCard(Factions faction, const LinkToCard& linkToCard) {
    SideOf(faction).resources->AddCard(linkToCard);
    if (faction == Factions::Left) OnSkillCardAdded.Raise(linkToCard);
}

}  // namespace Vorlen::Battle
