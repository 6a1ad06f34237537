/*
 * Fills one BattleLog in step with a battle: the start copies the deck, spawns and time snapshots
 * add to it, and the end sets duration and result. LogBattleStart has to come before LogUnitSpawn,
 * which searches the slots copied there.
 */
#include "services/AnalyticsManager/BattleLogger.h"

#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"

namespace Vorlen::Platform {

BattleLogger::BattleLogger(std::function<int32_t()> playerEnergyGetter, std::set<int32_t> battleSnapshotTimesToLog)
    : playerEnergyGetter(std::move(playerEnergyGetter)),
      battleSnapshotTimesToLog(std::move(battleSnapshotTimesToLog)) {}

bool BattleLogger::IsAutoplayEnabled() {
    return Services::BattleUI().DecisionMakerToggleState().Value() != BattleDecisionMakerState::Disabled;
}

void BattleLogger::LogBattleStart(const BattleStartData& start) {
    const BattleDeck& deck = start.playerData.battleDeck;
    log.battleStartTimestamp = Services::ServerAPIClient().ServerTime().Value();
    log.battleType = start.battleType;
    log.unitSlots = deck.units;
    log.abilitySlots = deck.skills;
    // One counter for each unit slot, at the same index; LogUnitSpawn relies on that.
    log.unitSpawnCounters.assign(deck.units.size(), 0);
    log.gorlass = deck.gorlass;
}

void BattleLogger::LogBattleTimeSnapshot(float seconds) {
    const int32_t rounded = RoundToInt(seconds);
    // The new second is stored even when the method returns here. With 30 in the set, 29.6 rounds
    // to 30 and is logged, then 30.2 gives 30 again and is ignored. Erasing the time keeps it from
    // being logged a second time.
    if (std::exchange(prevRoundedTime, rounded) == rounded || battleSnapshotTimesToLog.erase(rounded) == 0) return;
    log.battleTimeSnapshots.push_back({rounded, IsAutoplayEnabled(), GetEnergy()});
}

void BattleLogger::LogUnitSpawn(const LinkToUnit& unit) {
    const auto slot = std::ranges::find(log.unitSlots, unit);
    // A unit outside the deck isn't counted.
    if (slot != log.unitSlots.end()) ++log.unitSpawnCounters[slot - log.unitSlots.begin()];
}

void BattleLogger::LogBattleEnd(const BattleTotalData& total) {
    log.battleDuration = std::max(0, FloorToInt(total.endData.battleDuration));
    log.battleResult = total.endData.resultType;
}

}  // namespace Vorlen::Platform
