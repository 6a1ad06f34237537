/*
 * Registers the fields of a battle log and of the snapshots inside it. The keys are string
 * literals, so renaming a member leaves its key as it was.
 */
#include "data/SharedData/DTO/BattleLog.h"

namespace Vorlen::inline Data {

void BattleTimeSnapshot::Describe(Fields& fields) {
    fields.Add("timeStamp", timeStamp);
    fields.Add("isBattleDecisionMakerEnabled", isBattleDecisionMakerEnabled);
    fields.Add("energyAmount", energyAmount);
}

void BattleLog::Describe(Fields& fields) {
    fields.Add("battleType", battleType);
    fields.Add("battleResult", battleResult);
    fields.Add("battleStartTimestamp", battleStartTimestamp);
    fields.Add("battleDuration", battleDuration);
    fields.Add("gorlass", gorlass);
    fields.Add("abilitySlots", abilitySlots);
    fields.Add("unitSlots", unitSlots);
    // Runs parallel to unitSlots: counter i belongs to slot i, so neither list may be reordered
    // without the other.
    fields.Add("unitSpawnCounters", unitSpawnCounters);
    fields.Add("totalAbilitiesSpawned", totalAbilitiesSpawned);
    fields.Add("battleTimeSnapshots", battleTimeSnapshots);
}

}  // namespace Vorlen::inline Data
