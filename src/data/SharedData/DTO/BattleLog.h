/*
 * Holds the record of one finished battle: its outcome, the links that were brought, the spawn
 * counts and a series of snapshots taken over time.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct BattleTimeSnapshot {
    // Signed, while the log's battleStartTimestamp is unsigned: comparing the two directly would
    // turn a negative value here into a huge one.
    int64_t timeStamp = 0;
    bool isBattleDecisionMakerEnabled = false;
    int32_t energyAmount = 0;

    void Describe(Fields& fields);
};

/// How a battle was played, for analytics.
struct BattleLog {
    BattleType battleType{};
    BattleResultType battleResult{};
    uint64_t battleStartTimestamp = 0;
    uint64_t battleDuration = 0;
    LinkToUnit gorlass;
    std::vector<LinkToCard> abilitySlots;
    std::vector<LinkToUnit> unitSlots;
    std::vector<int32_t> unitSpawnCounters;  ///< One for each unit slot.
    int32_t totalAbilitiesSpawned = 0;
    std::vector<BattleTimeSnapshot> battleTimeSnapshots;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
