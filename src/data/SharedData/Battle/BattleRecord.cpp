/*
 * Turns a replay back into the data that a battle starts from, and lists the record's fields. The
 * spawns and the end tick are not part of the start data, so a playback has to take them from the
 * record itself.
 */
#include "data/SharedData/Battle/BattleRecord.h"

#include "data/SharedData/Battle/BattleEnums.h"

namespace Vorlen::inline Data {

BattleStartData BattleRecord::CreateBattleStartData() const {
    return {
        .battleId = battleId,
        .battlefieldLink = battlefieldLink,
        .cardGeneratorLink = cardGeneratorLink,
        .battleType = BattleType::PvPReplay,
        .playerData = playerData,
        .enemyData = enemyData,
        .randomSeed = randomSeed,
    };
}

void BattleRecord::Describe(Fields& fields) {
    fields.Add("battleId", battleId);
    fields.Add("battlefieldLink", battlefieldLink);
    fields.Add("cardGeneratorLink", cardGeneratorLink);
    fields.Add("playerData", playerData);
    fields.Add("enemyData", enemyData);
    fields.Add("randomSeed", randomSeed);
    fields.Add("deferredSpawns", deferredSpawns);
    fields.Add("endBattleTick", endBattleTick);
}

}  // namespace Vorlen::inline Data
