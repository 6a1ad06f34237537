/*
 * Picks a participant by side, and lists the fields of a battle's start and of each participant.
 * The selection returns references and copies nothing, so a result for a real side lives only as
 * long as the start data it came from.
 */
#include "data/SharedData/Battle/BattleStartData.h"

#include "engine/base/Log.h"

namespace Vorlen::inline Data {

const BattleParticipantData& BattleStartData::GetDataByFaction(Factions faction) const {
    if (faction == Factions::Left) return playerData;
    if (faction == Factions::Right) return enemyData;
    Log::Error("unknown Faction: {0}", faction);
    // Static, so that the returned reference outlives the call. All callers with an unknown side
    // share this one object, which is const and so stays empty.
    static const BattleParticipantData nobody;
    return nobody;
}

void BattleParticipantData::Describe(Fields& fields) {
    fields.Add("totalPvpRating", totalPvpRating);
    // The opponent below is a plain member that exists in any case, so this flag is needed to tell
    // a default one from a real one.
    fields.Add("hasPvpEnemy", hasPvpEnemy);
    fields.Add("pvpEnemy", pvpEnemy);
    fields.Add("winReasons", winReasons);
    fields.Add("buildings", buildings);
    fields.Add("states", states);
    fields.Add("battleDeck", battleDeck);
    fields.Add("startAbilities", startAbilities);
}

void BattleStartData::Describe(Fields& fields) {
    fields.Add("battleId", battleId);
    fields.Add("battlefieldLink", battlefieldLink);
    fields.Add("cardGeneratorLink", cardGeneratorLink);
    // This id and the three fields after it are optional, so an unset one stays distinct from a
    // value of 0.
    fields.Add("campaignProvinceId", campaignProvinceId);
    fields.Add("campaignIndex", campaignIndex);
    fields.Add("challengeIndex", challengeIndex);
    fields.Add("revengeBattleLogId", revengeBattleLogId);
    fields.Add("battleType", battleType);
    fields.Add("enemyAI", enemyAI);
    fields.Add("playerData", playerData);
    fields.Add("enemyData", enemyData);
    fields.Add("playerBattleDecisionMakerConfig", playerBattleDecisionMakerConfig);
    fields.Add("playerBattleDecisionMakerStatus", playerBattleDecisionMakerStatus);
    fields.Add("dailyBattleQuest", dailyBattleQuest);
    fields.Add("dailyBattleChallenge", dailyBattleChallenge);
    fields.Add("randomSeed", randomSeed);
}

}  // namespace Vorlen::inline Data
