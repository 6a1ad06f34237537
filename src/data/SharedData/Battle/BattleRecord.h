#pragma once

#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/DeferredSpawn.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A replay: the start of a battle and the commands given in it.
struct BattleRecord {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.Battle.BattleRecord";

    uint64_t battleId = 0;
    LinkToBattlefield battlefieldLink;
    LinkToCardGenerator cardGeneratorLink;
    BattleParticipantData playerData;
    BattleParticipantData enemyData;
    int32_t randomSeed = 0;
    std::vector<DeferredSpawn> deferredSpawns;
    int32_t endBattleTick = 0;

    BattleStartData CreateBattleStartData() const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
