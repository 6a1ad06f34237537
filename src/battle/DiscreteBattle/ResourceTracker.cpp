/*
 * Holds what one side can spend, in values that others can watch. A squad costs energy and starts
 * a cooldown, while a card is paid for by leaving the hand. Used slots are not booked on payment
 * but recounted from the tracker's units in `NotifyAboutUnitsCountChange`.
 */
#include "battle/DiscreteBattle/ResourceTracker.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"

namespace Vorlen::Battle {

ResourceTracker::ResourceTracker(const BattleTracker& battleTracker, Factions faction, int unitLimit,
                                 int unitsSpawnCooldown, int initialEnergy, int energyLimit)
    : battleTracker(battleTracker),
      faction(faction),
      unitsSpawnCooldown(unitsSpawnCooldown),
      unitsCounter(0, unitLimit),
      energyAmount(initialEnergy, energyLimit) {}

int ResourceTracker::CountUsedSlots(const BattleTracker& battleTracker, Factions faction) {
    // The side's list holds all of its units, and the right's those of other factions too.
    return static_cast<int>(std::ranges::count_if(battleTracker.UnitsOf(faction), [&](UnitShell* unit) {
        return unit->IsLiving() && unit->Faction() == faction && unit->IsMovable() &&
               unit->Stats().unitType != UnitType::Gorlass;
    }));
}

void ResourceTracker::NotifyAboutUnitsCountChange() {
    unitsCounter.SetValue1(CountUsedSlots(battleTracker, faction));
}

bool ResourceTracker::TryWithdraw(int tick, int energy, int unitsCount) {
    // After a payment at tick 100 with a cooldown of 20, the next can pass from tick 120 on.
    if (tick < unitsSpawnUnlockTick.Value() || energyAmount.Value1() < energy) return false;
    // With 8 of 10 slots used, a squad of 2 passes and one of 3 does not.
    if (unitsCounter.Value2() < unitsCounter.Value1() + unitsCount) return false;
    energyAmount.SetValue1(energyAmount.Value1() - energy);
    unitsSpawnUnlockTick.Set(tick + unitsSpawnCooldown);
    return true;
}

bool ResourceTracker::TryWithdraw(const LinkToCard& card) {
    const auto held = std::ranges::find(cardsInHand, card);
    if (held == cardsInHand.end()) return false;
    // Takes out one copy; equal cards further on stay in the hand.
    cardsInHand.erase(held);
    cardsCountInHand.Set(static_cast<int>(cardsInHand.size()));
    return true;
}

void ResourceTracker::AddEnergy(int addedEnergy) {
    // Energy over the limit is lost: 8 + 5 under a limit of 10 gives 10.
    energyAmount.SetValue1(std::min(energyAmount.Value2(), energyAmount.Value1() + addedEnergy));
}

void ResourceTracker::AddCard(const LinkToCard& card) {
    cardsInHand.push_back(card);
    cardsCountInHand.Set(static_cast<int>(cardsInHand.size()));
}

}  // namespace Vorlen::Battle
