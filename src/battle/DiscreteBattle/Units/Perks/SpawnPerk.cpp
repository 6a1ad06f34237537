/*
 * Saves up resources and turns a full purse into a wave with one squad for each accepted slot.
 * Init works out the slots, the wave's cost and its size; each later tick adds income when due,
 * may start a wave and then serves the queue. StartWave only plans, while ServeQueue spawns and
 * calls OnSpawn. Derived perks steer this through the virtual getters, which Init reads, and
 * through CanSpawn and OnSpawn.
 */
#include "battle/DiscreteBattle/Units/Perks/SpawnPerk.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/BuildingUpgrade.h"

namespace Vorlen::Battle {

namespace {

constexpr int resourceUpdateFrequency = 10;

/// A gorlass that sends the player's own army, whichever side it is on.
class GorlassSpawnPerk final : public SpawnPerk {
    uint32_t resourcesIncomePer10Ticks = 0;

    void Describe(Fields& fields) override {
        SpawnPerk::Describe(fields);
        fields.Add("resourcesIncomePer10Ticks", resourcesIncomePer10Ticks);
    }

    // Taken as it stands, without the scaling by level that the base class applies.
    uint32_t GetResourceIncome() const override { return resourcesIncomePer10Ticks; }

    std::vector<LinkToUnit> GetSpawnSlots() const override {
        std::vector<LinkToUnit> slots;
        for (const UnitState& state : Tracker().StartData().playerData.states.states) {
            const auto unit = Services::BundlesManager().GetByLink<Unit>(state.linkToUnit);
            // A unit without a record is kept, so that the slots' check names it.
            if (!unit || !unit->isGorlass) slots.push_back(state.linkToUnit);
        }
        return slots;
    }
};

VORLEN_COMPONENT(SpawnPerk);
VORLEN_COMPONENT(GorlassSpawnPerk);

}  // namespace

void SpawnPerk::Describe(Fields& fields) {
    BasePerk::Describe(fields);
    fields.Add("startDelay", startDelay);
    fields.Add("spawnDelayBetweenEachSquad", spawnDelayBetweenEachSquad);
}

std::vector<LinkToUnit> SpawnPerk::GetSpawnSlots() const {
    return Owner().Config().spawnSlots;
}

uint32_t SpawnPerk::GetResourceIncome() const {
    const auto levels = Services::BundlesManager().GetByType<BuildingLevels>();
    const uint32_t percent = levels->GetLevel(Owner().Config().unitState.level).spawnResourceIncomePer10Ticks;
    // The fraction is dropped: a base of 15 at 150 percent gives 22.
    return Owner().Stats().spawnResourceIncomePer10Ticks * percent / 100;
}

uint32_t SpawnPerk::GetMaxSlotsAmount() const {
    const auto upgrade = Services::BundlesManager().GetByLink<BuildingUpgrade>(Owner().Stats().buildingUpgrade);
    // Without an upgrade record the limit is 0, so Init accepts no slot and no squad is ever
    // queued.
    return upgrade ? upgrade->GetBarrackSlotsAmount(Owner().Config().unitState.level) : 0;
}

void SpawnPerk::Init() {
    spawnSlots.clear();
    slotSpawnQueue.clear();
    resourceIncome = GetResourceIncome();
    totalSpawnCost = Owner().Stats().barrackSpawnCostOffset;
    totalSquadSize = 0;

    const uint32_t maxSlotsAmount = GetMaxSlotsAmount();
    for (const LinkToUnit& link : GetSpawnSlots()) {
        // Counts accepted slots, not those looked at: with a limit of 2, the slots A, empty, B and
        // C give A and B.
        if (spawnSlots.size() >= maxSlotsAmount) break;
        if (!link.HasValue()) continue;
        const auto unit = Services::BundlesManager().GetByLink<Unit>(link);
        if (!unit) {
            Log::Error("Cannot find unit {0} in slot {1} on the building {2}", link.LinkedObjectId(), spawnSlots.size(),
                       Owner().Config().link.LinkedObjectId());
            continue;
        }
        spawnSlots.push_back(link);
        totalSpawnCost += unit->spawnCost;
        totalSquadSize += unit->squadSize;
    }
    slotSpawnQueue.reserve(spawnSlots.size());
    currentResourceAmount = totalSpawnCost;
}

void SpawnPerk::ProcessTickWithFilteredTargets(int tick, const UnitList&) {
    if (tick < startDelay) return;
    // Income falls on battle ticks divisible by ten. With a cost of 100 and an income of 30, a
    // purse just emptied holds 30, 60, 90 and then 120, which pays for the next wave; the 20 left
    // over is lost at the reset. While CanSpawn refuses, the purse keeps growing.
    if (tick % resourceUpdateFrequency == 0) currentResourceAmount += resourceIncome;
    if (currentResourceAmount >= totalSpawnCost && CanSpawn()) {
        // Spent even when the side has no room for the wave.
        currentResourceAmount = 0;
        if (Tracker().HasSpawnRoom(totalSquadSize, Owner().Faction())) StartWave(tick);
    }
    ServeQueue(tick);
}

void SpawnPerk::StartWave(int tick) {
    // At tick 40 with a delay of 5, three slots are planned for 40, 45 and 50. The first is due at
    // once, so ServeQueue can release it in the same tick.
    for (size_t slot = 0; slot < spawnSlots.size(); ++slot, tick += spawnDelayBetweenEachSquad)
        slotSpawnQueue.push_back({slot, tick});
}

void SpawnPerk::ServeQueue(int tick) {
    // Only the front is looked at, so entries leave in the order they were planned, and one that
    // is due waits behind one that is not.
    while (!slotSpawnQueue.empty() && slotSpawnQueue.front().tick <= tick) {
        const LinkToUnit& unit = spawnSlots[slotSpawnQueue.front().slot];
        // Erased before the room check, so a squad that finds no room is dropped, not tried again.
        // The reference above points into spawnSlots, not into the queue, and stays valid.
        slotSpawnQueue.erase(slotSpawnQueue.begin());
        if (!Tracker().HasSpawnRoomForUnit(unit, Owner().Faction())) continue;

        const Vector3 door = Owner().Cell().ToVector3() + Owner().Turned(Owner().Stats().spawnOffset);
        Tracker().SpawnUnit(Owner().Faction(), unit, door, Owner().Facing(), false, false);
        OnSpawn();
    }
}

}  // namespace Vorlen::Battle
