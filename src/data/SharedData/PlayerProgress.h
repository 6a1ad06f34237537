#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A slot is empty while its link has no value.
struct LootBoxSlotState {
    uint32_t index = 0;
    LinkToLootBox linkToLootBox;
    uint64_t openTimeStamp = 0;  ///< Server time; 0 until the box is activated.

    static LootBoxSlotState Empty() { return {}; }

    void Describe(Fields& fields);
};

/// A quest that the player has been given.
struct QuestData {
    uint64_t entityId = 0;
    LinkToQuest linkToQuest;
    uint64_t completeUntil = 0;  ///< Server time.
    std::vector<uint32_t> taskProgressList;
    bool isFinished = false;

    void Describe(Fields& fields);
};

struct DailyRewardsInfo {
    bool canClaim = false;
    std::vector<uint32_t> claimedWeekDays;  ///< Sunday is 0.
    uint32_t claimCounter = 0;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
