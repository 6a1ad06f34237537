/*
 * Describes the records of a player's progress: loot box slots, quests and daily rewards.
 */
#include "data/SharedData/PlayerProgress.h"

#include "data/SharedData/Config/Quest.h"

namespace Vorlen::inline Data {

// An empty slot is described like a full one, with its unset link and a time of 0; no field is
// skipped.
void LootBoxSlotState::Describe(Fields& fields) {
    fields.Add("index", index);
    fields.Add("linkToLootBox", linkToLootBox);
    fields.Add("openTimeStamp", openTimeStamp);
}

void QuestData::Describe(Fields& fields) {
    fields.Add("entityId", entityId);
    fields.Add("linkToQuest", linkToQuest);
    fields.Add("completeUntil", completeUntil);
    fields.Add("taskProgressList", taskProgressList);
    // Kept as a flag of its own, not worked out from the task progress or the deadline.
    fields.Add("isFinished", isFinished);
}

void DailyRewardsInfo::Describe(Fields& fields) {
    fields.Add("canClaim", canClaim);
    fields.Add("claimedWeekDays", claimedWeekDays);
    fields.Add("claimCounter", claimCounter);
}

}  // namespace Vorlen::inline Data
