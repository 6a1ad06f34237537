/*
 * Checks how protocol messages turn into the game's own data: first the events that a received
 * profile raises through the client, then single conversions called directly on messages written
 * as protobuf text. Neighbouring fields mostly get different numbers and `Row` joins the results
 * into one line, so a swapped pair shows as numbers out of order. `LogCatcher` holds the log where
 * an unknown value must be reported.
 */
#include "net/ServerAPIClient/Conversions.h"
#include "net/support/Messages.h"
#include "net/support/ScriptedServerTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Protobuf;
using namespace Net;

class ProfileEventsTest : public ScriptedServerTest {
protected:
    ProfileEventsTest() {
        Note(client.OnProfileWillBeUpdated, "before");
        Note(client.OnProfileEntitiesCleared, "cleared");
        Note(client.OnPlayerLevelUpdate, "level");
        Note(client.OnPlayerExperienceUpdate, "experience");
        Note(client.OnPlayerDailyRewardsInfoUpdate, "daily");
        Note(client.OnUnitUpdate, "unit");
        Note(client.OnAbilityCardUpdate, "card");
        Note(client.OnResourceUpdate, "resource");
        Note(client.OnLootBoxSlotUpdate, "slot");
        Note(client.OnFortBuildingUpdate, "building");
        Note(client.OnQuestsUpdated, "quests");
        Note(client.OnCampaignStateUpdated, "campaign");
        Note(client.OnPvPSummaryUpdate, "pvp");
        Note(client.OnMailMessageUpdate, "mail");
        Note(client.OnBattleLogUpdate, "log");
        Note(client.OnPlayerNameUpdate, "name");
        Note(client.OnPlayerAvatarIdUpdate, "avatar");
        Note(client.OnDuplicatesProductionDataUpdate, "duplicates");
        Note(client.OnUserLogin, "login");
    }

    // The listener takes no arguments, so the one helper serves events of different signatures.
    // The space after each name also follows the last, which is why the expected strings end with
    // one.
    void Note(auto& event, std::string name) {
        event.Add(this, [this, name] { events += name + " "; });
    }

    std::string events;
};

TEST_F(ProfileEventsTest, ComeInAFixedOrderEvenWhenSubMessagesAreMissing) {
    PlayerInfo player;
    client.OnUserLogin.Add(this, [&](const PlayerInfo& info) { player = info; });
    std::vector<size_t> questCounts;
    // The noted name can't tell a full list from an empty one, so the sizes are kept as well.
    client.OnQuestsUpdated.Add(this,
                               [&](const std::vector<QuestData>& quests) { questCounts.push_back(quests.size()); });
    // Name and avatar stand near the front of the message but are raised near the end, and two
    // units give two events while the quests come as one list. Of the three post messages the
    // empty one raises nothing.
    LogIn(R"(id { value: 7 } name { value: 'Ann' } avatar_id { value: 'fox' } level_info {} items {} units {} units {}
             cards {} loot_box_slot {} buildings {} quests {} user_pvp_summary {} campaign { provinces {} players {} }
             daily_rewards {} post_messages { battle_log {} } post_messages {} post_messages { mail {} }
             duplicates_production_info {})");
    EXPECT_EQ(std::exchange(events, ""),
              "before cleared level experience daily unit unit card resource slot building quests campaign pvp log "
              "mail name avatar duplicates login ");
    EXPECT_EQ(player, (PlayerInfo{"Ann", 7, SessionId, "fox"}));

    // A change raises no login events, and the quests are raised even though the message has none,
    // with an empty list: sizes 1, then 0.
    peer.Send("type: PROFILE_CHANGES profile_changes { profile { name {} } }");
    WaitForNetwork([this] { return !events.empty(); });
    EXPECT_EQ(events, "quests name ");
    EXPECT_THAT(questCounts, testing::ElementsAre(1, 0));
}

TEST(Conversions, DropsKeepTheirKindAndSkipEmptyItems) {
    // Five items go in and four come out: the second has only `is_new`, so there's nothing to
    // drop.
    const auto production = ToDuplicatesProductionData(MessageFrom<Client::DuplicatesProductionInfo>(R"(
        drop_items { lootbox_config_id: 'box' } drop_items { is_new: true }
        drop_items { unit_card { config_id: 'u' count: 3 } is_new: true }
        drop_items { ability_card { config_id: 'c' count: 4 } } drop_items { item { config_id: 'r' count: 5 } }
        next_drop_time: 1 current_storage_capacity: 2 storage_extends_bought: 3 drop_for_period_of_time: 4
        drop_for_defeat_in_defense: 5 drop_for_victory_in_defense: 6)"));
    // One column for each kind of link, so an item put under the wrong kind moves between the
    // bars. The loot box item has no count and gets quantity 1.
    const auto drops = ConvertEach(production.contens, [](const Drop& drop) {
        return Format("{0}|{1}|{2}|{3} {4} {5}", drop.linkToResource, drop.linkToUnit, drop.linkToCard,
                      drop.linkToLootbox, drop.quantity, drop.isNewDrop);
    });
    EXPECT_THAT(drops, testing::ElementsAre("|||box 1 false", "|u|| 3 true", "||c| 4 false", "r||| 5 false"));
    EXPECT_EQ(
        Row(production.nextDropTime, production.storageCapacity, production.extendsBought,
            production.dropForPeriodOfTime, production.dropForDefeatInDefense, production.dropForVictoryInDefense),
        "1 2 3 4 5 6");
}

TEST(Conversions, ABuildingComesBackAsItWasSent) {
    // Zero and negative coordinates and a link named "null" have to survive the way there and
    // back.
    const FortBuildingData building{"b", LinkToUnit("u"),     LinkToRace("r"), 2, true, {Cm(150), Cm(0), Cm(-40)},
                                    45,  {LinkToUnit("null")}};
    EXPECT_EQ(ToBuilding(ToProtobuf(building)), building);
}

TEST(Conversions, Campaign) {
    LogCatcher log;
    // Unexpected numbers don't stop the conversion: player type 7 becomes `Neutral`, and pawn
    // action 3 becomes `Stop` with a log line. The last player has no pawn message, so its `pawn`
    // stays empty instead of holding default values.
    const auto state = ToCampaignStateData(MessageFrom<Client::Campaign>(R"(
        config_id: 'c' completed: true adaptation_level: -2 chest { config_id: 'box' current_value: 1 required_value: 3 }
        provinces { id: 1 level: 2 race: 3 owner_id: 4 fort_state { fortsave_id: 'f' } }
        players { id: 5 type: AI5 race: 6 capital_province_id: 7 units { config_id: 'u' rank: 9 level: 2 cards: 3 }
                  pawn { current_sector: 8 target_sector: 9 action: ATTACK } }
        players { type: 7 pawn { action: 3 } } players { type: USER })"));
    // The binding names the members by position, so an added member stops it compiling and a
    // reordered one shifts the names.
    const auto& [box, current, required] = state.battleLootBoxState;
    EXPECT_EQ(Row(state.campaignLink, state.isCompleted, state.adaptationLevel, box, current, required),
              "c true -2 box 1 3");
    const ProvinceState& province = state.provinces.at(0);
    EXPECT_EQ(Row(province.id, province.level, province.race, province.ownerId, province.fortSaveId), "1 2 3 4 f");
    const CampaignPlayerState& enemy = state.players.at(0);
    EXPECT_EQ(Row(enemy.id, enemy.playerType, enemy.race, enemy.capitalProvinceId, enemy.units.at(0).level,
                  enemy.units.at(0).cards, enemy.pawn->currentProvince, enemy.pawn->targetProvince, enemy.pawn->action),
              "5 AIPlayer5 6 7 2 3 8 9 Attack");
    EXPECT_EQ(Row(state.players.at(1).playerType, state.players.at(1).pawn->action), "Neutral Stop");
    EXPECT_EQ(log.Take("Unknown campaign player pawn action type 3"), 1);
    EXPECT_FALSE(state.players.at(2).pawn);
}

TEST(Conversions, DefenceLog) {
    LogCatcher log;
    // The section and the unread mark come from the conversion, as the message has neither.
    // Revenge state 9 is unknown and falls back to `DeniedAsCompleted`, with a log line.
    const AttackLog entry = ToAttackLog(MessageFrom<Client::PostMessage::BattleLog>(R"(
        id: 1 timestamp: 2 rating_delta: -25 replay_url: 'url' revenge_state: 9 victory: true
        rating { total: 3 attack: 4 defense: 5 max: 6 }
        attacker { nickname: 'n' level: 7 race_id: 'r' avatar_id { value: 'a' } rating { total: 8 }
                   units { config_id: 'u' } abilities: 'c' })"));
    EXPECT_EQ(Row(entry.section, entry.read, entry.id, entry.timestamp, entry.ratingDelta, entry.replayUrl,
                  entry.revengeState, entry.victory, Row(entry.rating)),
              "DefenseLogs false 1 2 -25 url DeniedAsCompleted true 3 4 5 6");
    EXPECT_EQ(Row(entry.enemy.nickname, entry.enemy.level, entry.enemy.race, entry.enemy.avatarId,
                  entry.enemy.rating.total, entry.units.at(0).linkToUnit, entry.cards.at(0)),
              "n 7 r a 8 u c");
    EXPECT_EQ(log.Take("attack log RevengeState 9 not recognized"), 1);
}

TEST(Conversions, OtherPlayers) {
    // Without a `rating` message the four ratings are zeros, seen at the end of the row.
    // `buildings` is a map, written in protobuf text as key and value.
    const PvpPlayer enemy = ToPvpPlayer(MessageFrom<Client::Enemy>(
        "id: 1 nickname: 'n' level: 2 index: 3 ladder_position: 4 buildings { key: 'wall' value: 5 }"));
    EXPECT_EQ(Row(enemy.id, enemy.nickname, enemy.level, enemy.index, enemy.ladderPosition,
                  enemy.buildingsAmounts.at(LinkToUnit("wall")), Row(enemy.rating)),
              "1 n 2 3 4 5 0 0 0 0");

    // The current rating is a message of its own, of which the total is checked, while the best
    // rating is a plain number.
    const PublicProfile profile = ToPublicProfile(MessageFrom<Client::PublicProfile>(R"(
        units { config_id: 'u' rank: 4 level: 7 } achievements { config_id: 'q' progress: 8 }
        races { race_id: 'r' race_power: 1 pvp_league_current: 2 pvp_league_best: 3 pvp_rating_current { total: 4 }
                pvp_rating_best: 5 pvp_ladder_position: 6 pvp_attack_victories_count: 7
                pvp_defense_victories_count: 8 pvp_units_killed_count: 9 pvp_buildings_destroyed_count: 10 })"));
    const PublicProfile::Race& race = profile.races.at(0);
    EXPECT_EQ(Row(profile.units.at(0).level, profile.achievements.at(0).progress), "7 8");
    EXPECT_EQ(Row(race.link, race.power, race.pvpLeagueCurrent, race.pvpLeagueBest, race.pvpRatingCurrent.total,
                  race.pvpRatingBest, race.pvpLadderPosition, race.pvpAttackVictoriesCount,
                  race.pvpDefenseVictoriesCount, race.pvpUnitsKilledCount, race.pvpBuildingsDestroyedCount),
              "r 1 2 3 4 5 6 7 8 9 10");
}

TEST(Conversions, AccountKindsTakeTheProtocolsNumbers) {
    LogCatcher log;
    EXPECT_EQ(ToProtobuf(AccountType::Google), 1);
    EXPECT_EQ(ToProtobuf(AccountType::Apple), 2);
    EXPECT_EQ(ToProtobuf(AccountType::Facebook), 0);
    // The cast makes a kind that the conversion doesn't know. It gives -1 and a log line, not 0,
    // since 0 is Facebook's number.
    EXPECT_EQ(ToProtobuf(static_cast<AccountType>(3)), -1);
    EXPECT_EQ(log.Take("unknsown account type: 3"), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
