/*
 * Checks what requests contain and what the client makes of the answers. A test calls the client
 * and gets a promise; then Exchange, or the peer directly, takes the request and sends the answer,
 * and ResultOf or FailureOf runs frames until the promise settles. The peer hands out requests in
 * the order of their arrival, so the exchanges must follow the order of the calls. The fixture
 * logs in before the body of a test starts.
 */
#include "data/SharedData/Battle/BattleTotalData.h"
#include "engine/base/Digest.h"
#include "engine/base/Serialisation.h"
#include "engine/base/Strings.h"
#include "net/ServerAPIClient/Conversions.h"
#include "net/support/Messages.h"
#include "net/support/ScriptedServerTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Protobuf;

class RequestsTest : public ScriptedServerTest {
protected:
    RequestsTest() { LogIn(); }

    /// Checks that the peer gets `field { request }` under that type, and answers with `field { answer }`.
    void Exchange(const std::string& type, const std::string& field, const std::string& request,
                  const std::string& answer = "") {
        const std::string envelope = "type: " + type + " " + field + " { ";
        // Both sides pass through protobuf's debug text, so the expected request may be spelt in
        // any valid way, while a field too many or too few still shows. An empty answer still
        // carries its record, which differs from leaving the record out.
        EXPECT_EQ(peer.Receive().ShortDebugString(),
                  MessageFrom<Client::ToServer>(envelope + request + " }").ShortDebugString());
        peer.Send(envelope + answer + " }");
    }

    // The unit named 'null' and the empty card are there to be dropped: the deck text below
    // expects just a, b and c. The hero is not in that text either, because the campaign and daily
    // requests go without it.
    static BattleStartData Battle(BattleType type) {
        BattleStartData data{.battleType = type};
        data.playerData.battleDeck = {LinkToUnit("hero"),
                                      {LinkToUnit("a"), LinkToUnit("null"), LinkToUnit("b")},
                                      {LinkToCard(), LinkToCard("c")}};
        return data;
    }

    const std::string deck = "units_config_ids: ['a', 'b'] ability_cards_config_ids: 'c'";
};

TEST_F(RequestsTest, EachCallSendsItsMessage) {
    // The false and the 35 do not reach the request: it says placed: true, and of the position it
    // takes x and z.
    const FortBuildingData stored{"b1", LinkToUnit("tower"), LinkToRace("r"), 3, false, {Cm(120), Cm(35), Cm(-40)}, 90};
    FortBuildingData barrack = stored;
    // Unlike a battle deck, a barrack keeps a unit named 'null' in its place. With no units, as in
    // stored, the barrack record is left out.
    barrack.units = {LinkToUnit("null"), LinkToUnit("a")};
    const std::string placed =
        "building { entity_id: 'b1' config_id: 'tower' race_config_id: 'r' level: 3 placed: true position_x: 120 "
        "position_z: -40 rotation: 90 ";
    // The initialisers run in order, so all these requests are made before the first is answered,
    // and the loop must exchange them in the order of the rows. Request and answer texts left out
    // are empty. An empty player name is still sent, as a user_name record without a value.
    const struct {
        IPromise<> promise;
        std::string type, field, request, answer;
    } cases[] = {
        {client.SetPlayerName(""), "CHANGE_PROFILE", "change_profile", "user_name {}"},
        {client.SetPlayerAvatarId("x"), "CHANGE_PROFILE", "change_profile", "avatar_id { value: 'x' }"},
        {client.UpUserLevel(), "UP_USER_LEVEL", "up_user_level"},
        {client.UnitLevelUp(LinkToUnit("u")), "UPGRADE_UNIT_LVL", "up_unit_level", "config_id: 'u'", "unit {}"},
        {client.UnlockNextUnitTier(LinkToUnitFamily("f")), "UNLOCK_NEXT_UNIT_TIER", "unlock_next_unit_tier",
         "family_id: 'f'", "unlocked_unit {}"},
        {client.ActivateLootbox(2), "ACTIVATE_LOOT_BOX", "activate_loot_box", "slot_index: 2"},
        {client.OpenLootBox(2, 9), "OPEN_LOOT_BOX", "open_loot_box", "slot_index: 2 instant_open_cost: 9"},
        {client.OpenCampaignBattleLootbox(), "OPEN_CAMPAIGN_BATTLES_CHEST", "open_campaign_battle_chest"},
        {client.FinishCampaign(), "FINISH_CAMPAIGN", "finish_campaign"},
        {client.ClaimDailyRewards(), "CLAIM_DAILY_REWARDS", "claim_daily_rewards"},
        {client.BuyBuilding(LinkToUnit("u")), "BUY_BUILDING", "buy_building", "config_id: 'u'", "building {}"},
        {client.UpBuildingLevel("b1"), "UP_BUILDING_LEVEL", "up_building_level", "entity_id: 'b1'"},
        {client.StashBuilding("b1"), "STASH_BUILDING", "stash_building", "entity_id: 'b1'"},
        {client.PlaceBuilding(stored), "PLACE_BUILDING", "place_building", placed + "}"},
        {client.PlaceBuilding(barrack), "PLACE_BUILDING", "place_building",
         placed + "barrack { unit_config_ids: ['null', 'a'] } }"},
        {client.ProgressQuest(2, LinkToQuest("q"), 1), "QUEST_PROGRESS", "progress_quest",
         "task_index: 2 quest_config_id: 'q' count: 1"},
        {client.CloseQuest(LinkToQuest("q")), "QUEST_CLOSE", "close_quest", "quest_config_id: 'q'"},
        {client.GetQuests(), "GET_QUESTS", "get_quests"},
        {client.GetPublicProfile(5), "GET_PUBLIC_PROFILE", "get_public_profile", "user_id: 5", "public_profile {}"},
        {client.LinkAccount(AccountType::Facebook, "id"), "LINK_ACCOUNT", "link_account", "account_value: 'id'"},
        {client.BuyShopLotInternal(LinkToShopLot("l")), "BUY_SHOP_LOT", "buy_shop_lot", "shop_lot_config_id: 'l'"},
        {client.ExtendDuplicatesStorage(), "EXTEND_DUPLICATES_STORAGE", "extend_duplicates_storage"},
        {client.ClaimDuplicates(), "CLAIM_DUPLICATES", "claim_duplicates"},
        {client.GetEnemies(true), "GET_ENEMIES", "get_enemies", "paid_refresh: true", "enemies {}"},
        {client.GetLadderInfo(), "GET_LADDER_INFO", "ladder_info", "", "league_top_players {}"},
        {client.GetPvpPSeasonReward(), "GET_PVP_SEASON_REWARD", "get_pvp_season_reward"},
    };
    for (const auto& each : cases) {
        Exchange(each.type, each.field, each.request, each.answer);
        EXPECT_EQ(FailureOf(each.promise), "") << each.type;
    }
}

TEST_F(RequestsTest, AnAnswerWithoutItsRecordRejects) {
    const IPromise<> promises[] = {client.BuyBuilding(LinkToUnit("u")), client.UnitLevelUp(LinkToUnit("u")),
                                   client.UnlockNextUnitTier(LinkToUnitFamily("f")), client.GetPublicProfile(0)};
    Exchange("BUY_BUILDING", "buy_building", "config_id: 'u'");
    Exchange("UPGRADE_UNIT_LVL", "up_unit_level", "config_id: 'u'");
    Exchange("UNLOCK_NEXT_UNIT_TIER", "unlock_next_unit_tier", "family_id: 'f'");
    // The id 0 is the default of its field, so protobuf's text of the request shows no user_id.
    Exchange("GET_PUBLIC_PROFILE", "get_public_profile", "");

    EXPECT_EQ(FailureOf(promises[0]), "BuyBuilding: bad response from server!");
    for (const IPromise<>& promise : promises) EXPECT_NE(FailureOf(promise), "");
    // These two fail by reading an optional that the answer left empty, and Throw brings back that
    // exception with its type. BuyBuilding fails with a message of its own instead.
    for (const IPromise<>& unit : {promises[1], promises[2]}) {
        unit.Fail(this, [](const Failure& failure) { EXPECT_THROW(failure.Throw(), std::bad_optional_access); });
    }
}

TEST_F(RequestsTest, AMissingIdThrowsAndQueuesNothing) {
    BattleStartData withoutHero = Battle(BattleType::PvP);
    withoutHero.playerData.battleDeck.gorlass = {};

    EXPECT_THROW(client.CloseQuest({}), std::invalid_argument);
    EXPECT_THROW(client.PlaceBuilding({}), std::invalid_argument);
    // One empty link among the units is enough to throw, whereas a unit named 'null' is sent as it
    // is.
    EXPECT_THROW(client.PlaceBuilding({.instanceId = "b",
                                       .linkToUnit = LinkToUnit("barrack"),
                                       .linkToRace = LinkToRace("r"),
                                       .units = {LinkToUnit("a"), LinkToUnit()}}),
                 std::invalid_argument);
    EXPECT_THROW(client.StartBattle(withoutHero), std::invalid_argument);
    EXPECT_THROW(client.StartBattle(Battle(BattleType::DailyBattle)), std::invalid_argument);
    // What is missing here is not a link but an optional value, hence the other exception type.
    EXPECT_THROW(client.StartBattle(Battle(BattleType::CampaignRaid)), std::bad_optional_access);
    // A request queued before its ids were checked would leave the client waiting here.
    EXPECT_FALSE(client.WaitingForResponseState().Value());
}

TEST_F(RequestsTest, AnswersBecomeTheirRecords) {
    social.proof = "p";
    const auto taken = client.LinkAccount(AccountType::Google, "g");
    const auto linked = client.LinkAccount(AccountType::Apple, "a");
    Exchange("LINK_ACCOUNT", "link_account", "account_type: GOOGLE account_value: 'g' account_proof: 'p'",
             "existing_account { nickname: 'Ann' level: 12 }");
    Exchange("LINK_ACCOUNT", "link_account", "account_type: APPLE account_value: 'a' account_proof: 'p'",
             "success: true account_proof: 'issued'");
    // Format keeps the spaces that Row would trim, so an empty field shows as a gap: the linked
    // account has no name between 'true' and '0', and the taken one ends in a space for its empty
    // proof.
    const auto account = [](const LinkAccountResult& result) {
        return Format("{0} {1} {2} {3}", result.success, result.existingAccountName, result.existingAccountLevel,
                      result.accountProof);
    };
    EXPECT_EQ(account(ResultOf(taken)), "false Ann 12 ");
    EXPECT_EQ(account(ResultOf(linked)), "true  0 issued");

    // The first answer has an item and no chest, the second a chest and no items. A missing chest
    // id must give a link without a value rather than a failure.
    const auto unboxed = client.FinishCampaign();
    const auto boxed = client.FinishCampaign();
    Exchange("FINISH_CAMPAIGN", "finish_campaign", "", "drop_items { item {} }");
    Exchange("FINISH_CAMPAIGN", "finish_campaign", "", "loot_box_id: 'chest'");
    EXPECT_FALSE(ResultOf(unboxed).lootBoxLink.HasValue());
    EXPECT_EQ(ResultOf(unboxed).drop.size(), 1u);
    EXPECT_EQ(ResultOf(boxed).lootBoxLink, LinkToLootBox("chest"));

    const auto unlockTime = client.ActivateLootbox(1);
    Exchange("ACTIVATE_LOOT_BOX", "activate_loot_box", "slot_index: 1", "unlock_time: 77");
    EXPECT_EQ(ResultOf(unlockTime), 77u);

    const auto quests = client.GetQuests();
    Exchange("GET_QUESTS", "get_quests", "", "quests { entity_id: 1 } quests { entity_id: 2 }");
    EXPECT_THAT(Net::ConvertEach(ResultOf(quests), [](const QuestData& quest) { return quest.entityId; }),
                testing::ElementsAre(1u, 2u));

    // Ratings that the server leaves out read as zeros.
    const auto enemies = client.GetEnemies(false);
    // An answer without enemies is a valid empty list and still brings its refresh time.
    const auto noEnemies = client.GetEnemies(false);
    Exchange("GET_ENEMIES", "get_enemies", "",
             "enemies { id: 1 } enemies { id: 2 rating { total: 5 } } next_refresh_time: 9");
    Exchange("GET_ENEMIES", "get_enemies", "", "next_refresh_time: 10");
    const PvpOpponentsList offered = ResultOf(enemies);
    EXPECT_THAT(
        Net::ConvertEach(offered.players, [](const PvpPlayer& player) { return Row(player.id, player.rating.total); }),
        testing::ElementsAre("1 0", "2 5"));
    EXPECT_EQ(offered.nextRefreshTime, 9u);
    EXPECT_TRUE(ResultOf(noEnemies).players.empty());
    EXPECT_EQ(ResultOf(noEnemies).nextRefreshTime, 10u);

    const auto ladder = client.GetLadderInfo();
    Exchange("GET_LADDER_INFO", "ladder_info", "",
             "division: 3 league_top_players { id: 4 ladder_position: 1 level: 2 name: 'a' rating { max: 6 } } "
             "league_top_players { id: 5 }");
    const UserLadderState standings = ResultOf(ladder);
    EXPECT_EQ(Row(standings.division, standings.userRating.total), "3 0");
    const UserLadderState::PvPPlayer& top = standings.players.at(0);
    const UserLadderState::PvPPlayer& second = standings.players.at(1);
    // The rating's max arrives in the field best, so the 6 stands second here.
    EXPECT_EQ(Row(top.id, top.rating.best, top.ladderPosition, top.level, top.name), "4 6 1 2 a");
    // Row trims its end, so the empty name of this player leaves no trace in the text.
    EXPECT_EQ(Row(second.id, second.rating.best, second.name), "5 0");
}

TEST_F(RequestsTest, StartBattleSendsTheContentOfItsType) {
    const auto start = [this](const BattleStartData& data, const std::string& request, const std::string& answer = "") {
        const auto promise = client.StartBattle(data);
        Exchange("START_BATTLE", "start_battle", request, answer);
        return ResultOf(promise);
    };
    // Closes two braces, that of build and that of the pvp record which the callers open. The
    // hero's id is one more entry of units_config_ids, so the expected list is a, b, hero, with
    // the hero last.
    const std::string withHero = " build { " + deck + " units_config_ids: 'hero' } }";

    BattleStartData pvp = Battle(BattleType::PvP);
    // Without an opponent the request still goes out, with neither a slot nor a log id, and the
    // log complains once.
    start(pvp, "pvp {" + withHero);
    EXPECT_EQ(log.Take("pvp battle has no opponent defined properly"), 1);
    pvp.enemyData.hasPvpEnemy = true;
    start(pvp, "pvp { enemy_slot_index: 0" + withHero);
    // hasPvpEnemy is still true, but the revenge id takes precedence: the request no longer has an
    // enemy_slot_index.
    pvp.revengeBattleLogId = 8;
    const BattleArguments arguments =
        start(pvp, "pvp { revenge_battle_log_id: 8" + withHero,
              "battle_id: 3 random_seed: -4 pvp { enemy_buildings {} enemy_units {} enemy_units {} }");
    EXPECT_EQ(std::tuple(arguments.battleId, arguments.randomSeed), std::tuple(3u, -4));
    EXPECT_EQ(arguments.enemyBuild.value().buildings.size(), 1u);
    EXPECT_EQ(arguments.enemyBuild.value().units.size(), 2u);

    BattleStartData campaign = Battle(BattleType::CampaignCounter);
    // A negative province wraps round in the unsigned 64-bit field: -1 becomes 2 to the 64th less
    // 1. The bare campaign record in the answer leaves enemyBuild empty.
    campaign.campaignProvinceId = -1;
    EXPECT_FALSE(start(campaign, "campaign { province_id: 0xffffffffffffffff enemy_id: 1 build { " + deck + " } }",
                       "campaign {}")
                     .enemyBuild);

    BattleStartData daily = Battle(BattleType::DailyBattle);
    daily.dailyBattleChallenge = LinkToChallenge("d");
    start(daily, "daily_battle { challenge_config_id: 'd' build { " + deck + " } }");
    start(Battle(BattleType::Challenge), "challenge {}");
    start({.challengeIndex = 7, .battleType = BattleType::TutorialPVP}, "challenge { challenge_id: 7 }");
    start(Battle(BattleType::PvPReplay), "");
    start(Battle(BattleType::TryBase), "");
    EXPECT_EQ(log.Take("ServerAPI doesn't support starting TryBase yet"), 1);
}

TEST_F(RequestsTest, FinishBattleSignsTheVeryBytesThatItSends) {
    using enum BattleResultType;
    for (const auto& [type, name] : {std::pair{Victory, "WIN"}, {Defeat, "LOSE"}, {Unknown, "SURRENDER"}}) {
        BattleTotalData total{.endData = {.resultType = type, .starsCount = 2}};
        // The letter beyond ASCII and the {0} would change if the replay went through another
        // encoding or a format call, and the checksum would then no longer fit the bytes sent.
        total.battleRecord.enemyData.pvpEnemy.nickname = "Zoë {0}";
        const auto promise = client.FinishBattle(9, total);

        // A copy is needed, since the message that Receive returns is gone at the end of this
        // statement.
        const Client::FinishBattleRequest sent = peer.Receive().finish_battle();
        EXPECT_EQ(sent.replay_data(), ToJson(total.battleRecord).Compact());
        EXPECT_EQ(sent.stars_count(), 2u);
        // The signed text has no separators: BuildNumber, SessionId, the battle id 9, the name of
        // the result and the replay text just as it was sent. The digest is compared in capitals.
        EXPECT_EQ(sent.checksum(), ToUpper(Digest::Md5(std::string("42secret_000079") + name + sent.replay_data())));

        // 4294967301 is 2 to the 32nd plus 5, so narrowing the delta to 32 bits leaves 5.
        peer.Send("type: FINISH_BATTLE finish_battle { ratingDelta: 4294967301 drop_items { item {} } }");
        EXPECT_EQ(ResultOf(promise).ratingDelta, 5);
        EXPECT_EQ(ResultOf(promise).drop.size(), 1u);
    }
}

TEST_F(RequestsTest, ASystemMessageIsKeptAndAnnounced) {
    SystemMessage message{"stale"};
    // Finding no message must also clear the record passed in, so that old text is not taken for
    // news.
    EXPECT_FALSE(client.HasActiveSystemMessage(message));
    EXPECT_EQ(message.message, "");

    // The handler asks for the message again, so it has to be stored before the event is raised.
    // The handler also fills the local record, and so the last check proves that it ran.
    client.OnSystemMessageReceived.Add(this, [&] { EXPECT_TRUE(client.HasActiveSystemMessage(message)); });
    client.HandleSystemMessageReceived({"short", "long"});
    EXPECT_EQ(message.longDescription, "long");
}

}  // namespace
}  // namespace Vorlen::Testing
