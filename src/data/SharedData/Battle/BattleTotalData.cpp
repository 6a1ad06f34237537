/*
 * Lists the fields of a battle's end, of its counters, and of the whole that joins start, record
 * and end.
 */
#include "data/SharedData/Battle/BattleTotalData.h"

namespace Vorlen::inline Data {

void BattleEndData::Stats::Describe(Fields& fields) {
    fields.Add("destroyedBuildings", destroyedBuildings);
    fields.Add("destroyedBuildingsScore", destroyedBuildingsScore);
    fields.Add("destroyedUnits", destroyedUnits);
    fields.Add("destroyedUnitsScore", destroyedUnitsScore);
}

void BattleEndData::Describe(Fields& fields) {
    fields.Add("battleDuration", battleDuration);
    fields.Add("timeLeft", timeLeft);
    fields.Add("ratingDelta", ratingDelta);
    fields.Add("resultType", resultType);
    fields.Add("score", score);
    fields.Add("starsCount", starsCount);
    fields.Add("reason", reason);
    fields.Add("stats", stats);
}

// The start data and the record both hold the battle id, two links, the participants and the seed.
// Only the start data has the battle type, so the record cannot stand in for it.
void BattleTotalData::Describe(Fields& fields) {
    fields.Add("startData", startData);
    fields.Add("battleRecord", battleRecord);
    fields.Add("endData", endData);
}

}  // namespace Vorlen::inline Data
