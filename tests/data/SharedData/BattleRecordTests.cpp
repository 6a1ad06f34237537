/*
 * Pins down the JSON form of battle records and the ways a battle start is built from them. Long
 * sample texts are parsed into records, written out again and compared as compact text, so a
 * renamed, missing, added or moved member shows up. Other tests feed in damaged text, start a
 * replay from a record and convert the legacy start data. The samples are shared: Side is placed
 * inside Replay, and both are placed inside the total data.
 */
#include <gtest/gtest.h>

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/BattleStartDataLegacy.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Serialisation.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {

namespace {

// The values are chosen to be easy to spoil. -9007199254740993 is -(2^53 + 1), which a double
// can't hold, so reading it as floating point would change the last digit. The nickname has a
// letter outside ASCII, and the unit id "null" is a string that must not turn into a JSON null.
constexpr std::string_view Side = R"({
    "totalPvpRating": -9007199254740993, "hasPvpEnemy": true,
    "pvpEnemy": {"id": 7, "nickname": "Zoë", "rating": {"total": 1, "attack": 2, "defense": 3, "best": 4},
        "ladderPosition": 5, "level": 6, "index": 8, "avatarId": "fox"},
    "winReasons": [3, 250],
    "buildings": [{"instanceId": "b1", "linkToUnit": {"unitId": "barracks"}, "linkToRace": {"raceId": "frontier"},
        "level": 2, "placed": true,
        "position": {"x": {"value_cm": 150}, "y": {"value_cm": 0}, "z": {"value_cm": -230}},
        "rotation": 90, "units": [{"unitId": "null"}]}],
    "states": {"states": [{"level": 3, "linkToUnit": {"unitId": "tank"}, "cards": 9}]},
    "battleDeck": {"gorlass": {"unitId": "warden"}, "units": [{"unitId": "tank"}], "skills": [{"cardId": "rally"}]},
    "startAbilities": []})";

// The battle id is the largest 64-bit unsigned number and endBattleTick the largest 32-bit signed
// one. The rotation parts are sums of powers of two, so they are exact as floats and print as
// written.
const std::string Replay = R"({"battleId": 18446744073709551615, "battlefieldLink": {"battlefieldId": "meadow"},
    "cardGeneratorLink": {"cardGeneratorId": "standard"}, "playerData": )" +
                           std::string(Side) + R"(, "enemyData": )" + std::string(Side) + R"(, "randomSeed": -5,
    "deferredSpawns": [{"tickNumber": 12, "faction": 20, "linkToUnit": {"unitId": ""}, "linkToCard": {"cardId": "rally"},
        "position": {"x": -3, "y": 0, "z": 4}, "rotation": {"x": 0.5, "y": -0.5, "z": 0.25, "w": 0.75},
        "isUserCommand": true}],
    "endBattleTick": 2147483647})";

TEST(BattleRecord, HasExactlyTheseMembersInThisOrder) {
    auto record = ParseJson<BattleRecord>(Replay).value();
    // The amounts and the availability set here do not occur in the sample, so the comparison
    // below also proves that neither is written out.
    record.enemyData.pvpEnemy.buildingsAmounts[LinkToUnit("wall")] = 3;
    record.enemyData.states.states[0].SetAvailability(UnitAvailability::LockedByFamily);
    // Compact drops the spacing on both sides but keeps the order of members, so the order is
    // compared too.
    EXPECT_EQ(ToJson(record).Compact(), Json::Parse(Replay).Compact());
}

TEST(BattleTotalData, HasExactlyTheseMembersInThisOrder) {
    const std::string start = R"({"battleId": 4, "battlefieldLink": {"battlefieldId": "meadow"},
        "cardGeneratorLink": {"cardGeneratorId": "standard"}, "campaignProvinceId": 0, "campaignIndex": null,
        "challengeIndex": null, "revengeBattleLogId": 18446744073709551615, "battleType": 12,
        "enemyAI": {"enemyAISetupId": "raiders"}, "playerData": )" +
                              std::string(Side) + R"(, "enemyData": )" + std::string(Side) + R"(,
        "playerBattleDecisionMakerConfig": {"battleDecisionMakerConfigId": "auto"},
        "playerBattleDecisionMakerStatus": 2, "dailyBattleQuest": {"questId": "monday"},
        "dailyBattleChallenge": {"challengeId": "siege"}, "randomSeed": -5})";
    // The start data and the replay each hold both sides, so this text contains Side four times.
    const std::string total = R"({"startData": )" + start + R"(, "battleRecord": )" + Replay + R"(, "endData": {
        "battleDuration": 61.5, "timeLeft": 118, "ratingDelta": -7, "resultType": 2, "score": 900, "starsCount": 2,
        "reason": 250, "stats": {"destroyedBuildings": 1, "destroyedBuildingsScore": 2, "destroyedUnits": 3,
        "destroyedUnitsScore": 4}}})";
    // The null indexes must come back as null, not as 0 or as missing members.
    EXPECT_EQ(ToJson(ParseJson<BattleTotalData>(total).value()).Compact(), Json::Parse(total).Compact());
}

TEST(BattleRecord, RotationsReadBackBitForBit) {
    BattleRecord record;
    // The steps run from 0 to 357 and give 52 rotations. Most of these angles have parts without a
    // short decimal form, so rounding while printing would break the comparison.
    for (int yaw = 0; yaw < 360; yaw += 7) {
        record.deferredSpawns.emplace_back(yaw, Factions::Left, LinkToUnit("tank"), Vector3Int{yaw},
                                           Rotation::Yaw(static_cast<float>(yaw)), true);
    }
    EXPECT_EQ(ParseJson<BattleRecord>(ToJson(record).Compact()).value().deferredSpawns, record.deferredSpawns);
}

TEST(BattleRecord, DamagedTextGivesAnError) {
    LogCatcher log;
    // The first text is cut off in the middle, the second gives a negative number to an unsigned
    // id, and the third has a number in place of an object. Each gives an empty result and one log
    // line.
    for (const std::string& text :
         {Replay.substr(0, 200), std::string(R"({"battleId": -1})"), std::string(R"({"playerData": 3})")}) {
        EXPECT_FALSE(ParseJson<BattleRecord>(text)) << text;
    }
    EXPECT_EQ(log.Take("Can't read JSON"), 3);
}

TEST(BattleRecord, StartsAReplay) {
    LogCatcher log;
    const BattleStartData start = ParseJson<BattleRecord>(Replay)->CreateBattleStartData();
    // The battle type is set by the conversion, while the id and the seed come from the record.
    EXPECT_EQ(std::tuple(start.battleType, start.battleId, start.randomSeed),
              std::tuple(BattleType::PvPReplay, UINT64_MAX, -5));
    EXPECT_EQ(ToJson(start.GetDataByFaction(Factions::Right)).Compact(), Json::Parse(Side).Compact());
    // Factions{} is 0 and names no side. The caller still gets usable empty data, and the log
    // tells of the mistake.
    EXPECT_TRUE(start.GetDataByFaction(Factions{}).buildings.empty());
    EXPECT_EQ(log.Take("unknown Faction: 0"), 1);
}

TEST(BattleStartDataLegacy, GivesOnlyThePlayerADeck) {
    const UnitState tank(LinkToUnit("tank"), 2, 0), hero(LinkToUnit("warden"), 3, 0);
    const BattleStartDataLegacy legacy{.playerUnits = {tank}, .playerGorlass = hero, .enemyGorlass = hero};
    const BattleStartData start = legacy.Convert(BattleType::Challenge);
    // The gorlass is listed after the ordinary units in the states.
    EXPECT_EQ(start.playerData.states.GetStates(), (std::vector{tank, hero}));
    // In the deck the gorlass has its own place and is not among the units.
    EXPECT_EQ(start.playerData.battleDeck.units, std::vector{tank.linkToUnit});
    EXPECT_EQ(start.playerData.battleDeck.gorlass, hero.linkToUnit);
    EXPECT_EQ(start.enemyData.states.GetStates(), std::vector{hero});
    // The enemy's gorlass is in its states, but its deck stays empty.
    EXPECT_FALSE(start.enemyData.battleDeck.gorlass.HasValue());
}

}  // namespace

}  // namespace Vorlen::Testing
