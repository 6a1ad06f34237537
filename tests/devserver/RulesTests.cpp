/*
 * Checks the game rules of the development server by sending requests to a Game object and
 * comparing its answers with the profile it stores. A request goes through Ask, which keeps the
 * pushed changes in `pushed` and then copies the stored state into `profile`, so a test can look
 * at the change and at the result. Battles take two such requests, start and signed report, which
 * Fight joins. Time is the fixture's `now`, which tests move forward by hand. A login has to come
 * first, because requests and edits address the player by the id in `profile`. The loot box test
 * alone works without the Game and calls the reward rules directly.
 */
#include <gmock/gmock.h>

#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/Unit.h"
#include "devserver/Game.h"
#include "devserver/rules/Rewards.h"
#include "devserver/rules/Units.h"
#include "engine/base/Serialisation.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/base/support/TemporaryFolder.h"
#include "net/ServerAPIClient/BattleChecksum.h"
#include "net/support/Messages.h"

namespace Vorlen::Testing {
namespace {

using namespace DevServer;
using Side = Client::Campaign::Player;

/// One player of the sample game, with no network in between.
class RulesTest : public testing::Test {
protected:
    // The game and the other members are built before this body runs, so each test starts with a
    // session and a valid player id.
    RulesTest() { LogIn(); }

    /// `accounts` adds to the request.
    void LogIn(const std::string& device = "device", const std::string& accounts = "") {
        login = game.LogIn(
            MessageFrom<Client::LoginRequest>(Format("device_id: '{0}' build_number: 1 {1}", device, accounts)));
        // A login from another device switches the whole fixture to that player, since Ask and
        // Edit take the id from here.
        profile = login.profile();
    }

    /// Afterwards `profile` is the stored one, and `pushed` what the client was told.
    Client::ToClient Ask(const Client::ToServer& request) {
        Game::Messages messages;
        // The messages are read right after this call, so the game has to answer before Handle
        // returns, and with at least one message.
        game.Handle(profile.id().value(), request, [&](Game::Messages sent) { messages = std::move(sent); });
        // The first message is read as the pushed changes and the last as the answer. If the first
        // carries no changes, protobuf yields an empty profile, so `pushed` does not keep old
        // values.
        pushed = messages.front().profile_changes().profile();
        // An edit that changes nothing serves to reload `profile`. It overwrites the whole
        // message, so pointers from Owned, Held or SideOf must not be kept across an Ask.
        Edit([](auto&) {});
        return messages.back();
    }
    // The type may also be a number, which protobuf's text format accepts for enums. The body has
    // to name its field, as in "buy_building { ... }".
    Client::ToClient Ask(const std::string& type, const std::string& body = "") {
        return Ask(MessageFrom<Client::ToServer>("type: " + type + " " + body));
    }

    // A refusal is an answer with its type and nothing else; "type: MAIL_OPEN open_mail { }" is
    // therefore not one. The request is really carried out, so if it is accepted its effects stay,
    // which the loops that upgrade until refused rely on.
    bool IsRefused(const std::string& type, const std::string& body = "") {
        return Ask(type, body).ShortDebugString() == "type: " + type;
    }

    // The copy is taken after `edit` has run, so `profile` includes the change. Messages sent
    // because of the edit are dropped, and `pushed` still shows the last Ask.
    void Edit(const ProfileEdit& edit) {
        const auto edited = [&](Client::Profile& stored) {
            edit(stored);
            profile = stored;
        };
        game.Edit(profile.id().value(), edited, [](const Game::Messages&) {});
    }

    // Changes just the items the player already has an entry for; it adds none.
    void SetAmounts(uint32_t count) {
        Edit([count](Client::Profile& stored) {
            for (auto& item : *stored.mutable_items()) item.set_count(count);
        });
    }

    /// `start` is the content of the request.
    Client::FinishBattleResponse Fight(const std::string& start, bool win, const BattleRecord& record = {}) {
        const auto started = Ask("START_BATTLE", "start_battle { " + start + " }");
        // An ASSERT cannot stand here, because it returns without a value. After a refused start
        // the function goes on with battle id 0.
        EXPECT_TRUE(started.has_start_battle()) << start;
        lastReport = MessageFrom<Client::ToServer>("type: FINISH_BATTLE finish_battle { stars_count: 3 }");
        auto& report = *lastReport.mutable_finish_battle();
        // The report must name the battle the server has just opened, so the id comes from the
        // answer to the start.
        report.set_battle_id(started.start_battle().battle_id());
        report.set_result(win ? Client::FinishBattleRequest::WIN : Client::FinishBattleRequest::LOSE);
        report.set_replay_data(ToJson(record).Compact());
        // The checksum covers the report and the session id, so it comes last: a field changed
        // after this line would no longer match it. To send an altered report, compute it again.
        report.set_checksum(Net::BattleChecksum(1, login.session_id(), report));
        return Ask(lastReport).finish_battle();
    }

    // The start names the enemy by slot index alone, so the list of enemies is requested before
    // every battle.
    Client::FinishBattleResponse FightOnLadder(bool win) {
        Ask("GET_ENEMIES");
        return Fight("pvp { enemy_slot_index: 0 }", win);
    }

    Client::FinishBattleResponse FightFor(uint32_t province, bool win, const BattleRecord& record = {}) {
        return Fight(Format("campaign {{ province_id: {0} }}", province), win, record);
    }

    // True means that the answer held more than its type, not that a reward was paid: closing the
    // same quest twice gives true both times.
    bool Close(const std::string& quest) {
        return !IsRefused("QUEST_CLOSE", "close_quest { quest_config_id: '" + quest + "' }");
    }

    // The item must have an entry in the profile, because the result of Find is used unchecked.
    // Owned and Held below return the pointer itself, which is null when nothing matches.
    uint32_t Amount(const char* id) { return Find(profile.items(), &DTS::ItemState::config_id, id)->count(); }
    uint32_t Gold() { return Amount("Resource1"); }
    const DTS::UnitState* Owned(const char* id) { return Find(profile.units(), &DTS::UnitState::config_id, id); }
    const Client::Quest* Held(const char* id) { return Find(profile.quests(), &Client::Quest::config_id, id); }
    const Side& SideOf(Side::PlayerType type) { return *Find(profile.campaign().players(), &Side::type, type); }
    // Province ids are used as positions in the list of provinces.
    uint64_t OwnerOf(uint32_t province) { return profile.campaign().provinces(province).owner_id(); }

    /// Friday, 15 January 2027, eight in the morning.
    uint64_t now = 1'800'000'000;
    LogCatcher log;
    TemporaryFolder data;
    // Gives the tests the expected prices, task counts and maps. It is not handed to the game
    // below.
    Content content{ApplicationFolder()};
    // Declared after `data` so that the folder exists before the game starts and outlives it. The
    // clock reads `now` at each call, so assigning to `now` is enough to move the game's time, and
    // the fixed seed keeps the random draws from being seeded differently on each run.
    Game game{{.dataFolder = data.Path(), .skipTutorial = true, .clock = [this] { return now; }, .seed = 1}, ""};
    Client::LoginResponse login;
    Client::Profile profile;
    Client::Profile pushed;
    // Kept so that a test can send a report that was already accepted a second time.
    Client::ToServer lastReport;
};

TEST_F(RulesTest, ANewPlayerHasAllThatTheClientReadsAndKeepsIt) {
    EXPECT_THAT(login.session_id(), testing::MatchesRegex("[a-z0-9]+_00001"));
    EXPECT_TRUE(profile.user_pvp_summary().has_user_rating() && profile.has_daily_rewards());
    EXPECT_TRUE(profile.campaign().has_chest() && profile.campaign().provinces(0).has_fort_state());
    EXPECT_TRUE(profile.post_messages(0).has_mail() && profile.post_messages(1).battle_log().has_attacker());
    EXPECT_GT(profile.duplicates_production_info().next_drop_time(), now);
    EXPECT_GT(Held("daily")->complete_until(), now);
    for (const Client::Quest& quest : profile.quests()) {
        // Progress is kept as one number per task, so both lists need the same length.
        EXPECT_EQ(quest.tasks_size(), std::ssize(content.Get<Quest>(LinkToQuest(quest.config_id())).tasks));
    }

    // Compares the entire profile as text. This works because the clock stands still between the
    // two logins; only the counter at the end of the session id moves on.
    const std::string first = profile.DebugString();
    LogIn();
    EXPECT_THAT(login.session_id(), testing::EndsWith("_00002"));
    EXPECT_EQ(profile.DebugString(), first);
}

TEST_F(RulesTest, ARequestOfAnyTypeWithNothingInItIsAnsweredInKind) {
    // Types are sent as numbers to cover gaps in the enum and one value past its end. All requests
    // go to the same player, so later ones meet whatever state the earlier ones left.
    for (int type = Client::MsgType_MIN; type <= Client::MsgType_MAX + 1; ++type) {
        EXPECT_EQ(Ask(std::to_string(type)).type(), type);
    }
}

TEST_F(RulesTest, OnlyTheProofIssuedWithALinkBringsTheAccountsPlayerOrTellsWhoItIs) {
    Ask("CHANGE_PROFILE", "change_profile { user_name { value: 'Ann' } }");
    const uint64_t ann = profile.id().value();
    const auto link = [this](const std::string& account) {
        return Ask("LINK_ACCOUNT", "link_account { " + account + " }").link_account();
    };
    const std::string named = "account_type: GOOGLE account_value: 'ann@example'";
    const Client::LinkAccountResponse linked = link(named);
    ASSERT_TRUE(linked.success());
    const std::string proven = Format("{0} account_proof: '{1}'", named, linked.account_proof());
    EXPECT_EQ(linked.account_proof().size(), 32u);
    EXPECT_TRUE(link(named).success()) << "the owner may link again";

    // Four claims that must fail: no proof, a made-up proof, and the genuine proof with another
    // account type or another account name.
    for (const std::string& claim :
         {named, named + " account_proof: 'guess'",
          Format("account_type: APPLE account_value: 'ann@example' account_proof: '{0}'", linked.account_proof()),
          Format("account_type: GOOGLE account_value: 'bob@example' account_proof: '{0}'", linked.account_proof())}) {
        // The login comes before the link in each round, so the claim is judged while this player
        // has not yet linked that account.
        LogIn("another", "additional_auth { " + claim + " }");
        EXPECT_NE(profile.id().value(), ann) << claim;
        EXPECT_EQ(login.failed_auth_list_size(), 1) << claim;
        // Success is not checked, because the last two claims name accounts that Ann does not
        // hold. What counts is that neither her player nor her proof is given away.
        const Client::LinkAccountResponse taken = link(claim);
        EXPECT_FALSE(taken.has_existing_account() || taken.account_proof() == linked.account_proof()) << claim;
    }
    EXPECT_TRUE(IsRefused("LINK_ACCOUNT", "link_account { account_type: 99 account_value: 'ann@example' }"));

    LogIn("another");
    // Even the right proof does not move the link to a second player, but it does reveal whose
    // account it is. The same proof at login then brings Ann's player to the other device.
    const Client::LinkAccountResponse taken = link(proven);
    EXPECT_FALSE(taken.success());
    EXPECT_EQ(taken.existing_account().ShortDebugString(), "nickname: \"Ann\" level: 1");
    LogIn("another", "additional_auth { " + proven + " }");
    EXPECT_EQ(profile.id().value(), ann);
    EXPECT_EQ(login.failed_auth_list_size(), 0);
}

TEST_F(RulesTest, EveryBoxOfTheContentOpensAndListsWhatItGave) {
    Dice random;
    for (const LinkToLootBox& box : content.All<LinkToLootBox>()) {
        // The contents are drawn at random, so one opening would show too little. The dice are
        // shared by all rounds and each opening gets new draws.
        for (int round = 0; round < 20; ++round) {
            // A fresh player per round, so that the profile holds nothing but what this box gave.
            Player player;
            Turn turn{content, player, now, random};
            DropItems drops;
            Rewards::Grant(turn, box, drops);
            const auto& gained = player.profile();
            // Every drop must have its own entry: two items and one unit make three drops and 2 +
            // 1 + 0 entries. Two drops of the same item would share an entry and break the
            // equation.
            EXPECT_EQ(drops.size(), gained.items_size() + gained.units_size() + gained.cards_size());
            EXPECT_FALSE(drops.empty()) << box.LinkedObjectId();
            // Only a prize of one named unit goes past the rating that its family asks for.
            if (content.Get<LootBox>(box).slots.size() == 1) continue;
            for (const auto& unit : gained.units()) {
                // The player has no battles behind it, so boxes with several slots may give it
                // just those families that ask for no rating.
                EXPECT_EQ(Units::FamilyOf(turn, LinkToUnit(unit.config_id())).requiredPlayerBestRating, 0u);
            }
        }
    }
}

TEST_F(RulesTest, AUnitClimbsItsLevelsAndTiersAndSpareCardsTurnToDust) {
    const std::string levelUp = "up_unit_level { config_id: 'Humanity/rifleman' }";
    const std::string unlock = "unlock_next_unit_tier { family_id: 'rifleman' }";
    const std::string openMail = Format("open_mail {{ mail_id: {0} }}", profile.post_messages(0).mail().id());
    SetAmounts(0);
    EXPECT_TRUE(IsRefused("UPGRADE_UNIT_LVL", levelUp));
    SetAmounts(100'000);
    EXPECT_EQ(Ask("UPGRADE_UNIT_LVL", levelUp).up_unit_level().unit().level(), 1u);
    EXPECT_TRUE(IsRefused("UPGRADE_UNIT_LVL", levelUp));  // No cards are left.
    EXPECT_TRUE(IsRefused("UNLOCK_NEXT_UNIT_TIER", unlock));

    Edit([](auto& stored) {
        // Enough cards for the loop below to reach the top level, where the upgrade is refused.
        Find(*stored.mutable_units(), &DTS::UnitState::config_id, "Humanity/rifleman")->set_cards(999);
    });
    while (!IsRefused("UPGRADE_UNIT_LVL", levelUp)) continue;
    // Both numbers are copied out, because opening the mail replaces `profile`.
    const uint32_t cards = Owned("Humanity/rifleman")->cards();
    const uint32_t gold = Gold();
    const auto drops = Ask("MAIL_OPEN", openMail).open_mail().drop_items();
    EXPECT_EQ(Owned("Humanity/rifleman")->cards(), cards);
    // The rifleman takes no more cards at this point, and the gold grows by more than the count of
    // the first drop, which must be an item.
    EXPECT_GT(Gold(), gold + drops.at(0).item().count());
    // A mail opened before gives an empty result instead of a refusal, so IsRefused would be false
    // here.
    EXPECT_EQ(Ask("MAIL_OPEN", openMail).ShortDebugString(), "type: MAIL_OPEN open_mail { }");

    EXPECT_EQ(Ask("UNLOCK_NEXT_UNIT_TIER", unlock).unlock_next_unit_tier().unlocked_unit().config_id(),
              "Humanity/rifleman_veteran");
    // The new unit is found in the answer alone; the pushed changes hold one item and no unit.
    EXPECT_EQ(pushed.units_size(), 0);
    EXPECT_EQ(pushed.items_size(), 1);
    Ask("CLAIM_DUPLICATES");
    // The new tier replaces the old unit. Its card count must exceed the old one after the claim,
    // so the cards collected earlier may not be lost.
    EXPECT_FALSE(Owned("Humanity/rifleman"));
    EXPECT_GT(Owned("Humanity/rifleman_veteran")->cards(), cards);

    const uint32_t level = profile.level_info().level();
    EXPECT_FALSE(Ask("UP_USER_LEVEL").up_user_level().drop_items().empty());
    EXPECT_EQ(pushed.level_info().level(), level + 1);
    while (!IsRefused("UP_USER_LEVEL")) continue;
}

TEST_F(RulesTest, BuildingsAreBoughtPlacedAndUpgradedWithinTheHeadquartersLimits) {
    const std::string buy = "buy_building { config_id: 'Humanity/barracks' }";
    const uint32_t gold = Gold();
    const std::string id = "entity_id: '" + Ask("BUY_BUILDING", buy).buy_building().building().entity_id() + "'";
    EXPECT_EQ(Gold(), gold - content.Get<Unit>(LinkToUnit("Humanity/barracks")).shopPrice.value);
    // A bought building waits outside the map until it is placed.
    EXPECT_FALSE(pushed.buildings(0).placed());
    EXPECT_TRUE(IsRefused("BUY_BUILDING", buy));

    Ask("PLACE_BUILDING",
        "place_building { building { " + id +
            " level: 9 position_x: -5001 barrack { unit_config_ids: ['null', 'Humanity/rifleman'] } } }");
    // Negative coordinates and the 'null' entry must survive, the latter in its position before
    // the rifleman.
    EXPECT_THAT(
        pushed.buildings(0).ShortDebugString(),
        testing::ContainsRegex(R"("Humanity/barracks" placed: true position_x: -5001 .*"null".*"Humanity/rifleman")"));

    SetAmounts(100'000);
    Ask("UP_BUILDING_LEVEL", "up_building_level { " + id + " }");
    // One upgrade leads to level 1, which also shows that the level 9 sent along with the placing
    // was not taken over.
    EXPECT_EQ(pushed.buildings(0).level(), 1u);
    // The amounts were raised to 100'000 just before, so that the limit and not the price is put
    // to the test.
    EXPECT_TRUE(IsRefused("UP_BUILDING_LEVEL", "up_building_level { " + id + " }"));

    EXPECT_FALSE(IsRefused("STASH_BUILDING", "stash_building { " + id + " }"));
    EXPECT_TRUE(
        IsRefused("STASH_BUILDING", "stash_building { entity_id: '" + profile.buildings(0).entity_id() + "' }"));
}

TEST_F(RulesTest, TheStorageFillsWithTimeUpToItsCapacity) {
    const auto stock = [this] {
        uint32_t count = 0;
        for (const auto& drop : profile.duplicates_production_info().drop_items()) count += drop.unit_card().count();
        return count;
    };
    Ask("CLAIM_DUPLICATES");
    EXPECT_TRUE(IsRefused("CLAIM_DUPLICATES"));
    // Exactly the announced second, so the drop must already be there when the time is reached and
    // not one second later.
    now = profile.duplicates_production_info().next_drop_time();
    Ask("FETCH_DUPLICATES_STORAGE");
    EXPECT_GT(stock(), 0u);

    const uint32_t capacity = profile.duplicates_production_info().current_storage_capacity();
    now += 400 * SecondsPerDay;
    // The time that has passed is settled with the old capacity before the storage grows: 400 days
    // fill it to `capacity`, and the larger limit applies from then on.
    Ask("EXTEND_DUPLICATES_STORAGE");
    EXPECT_EQ(stock(), capacity);
    EXPECT_GT(pushed.duplicates_production_info().current_storage_capacity(), capacity);
    EXPECT_GT(pushed.duplicates_production_info().next_drop_time(), now);
}

TEST_F(RulesTest, LadderVictoriesFillTheSlotsAndBoxesOpenByTimeOrForGems) {
    // Without a victory there is no rating to lose, so the change is 0. The defeat after the five
    // victories below does cost rating.
    EXPECT_EQ(FightOnLadder(false).ratingdelta(), 0);
    for (int victory = 0; victory < 5; ++victory) {
        const auto result = FightOnLadder(true);
        EXPECT_GT(result.ratingdelta(), 0);
        // There are four slots: victories 0 to 3 end their drops with a box, and the fifth finds
        // no free slot and gives none.
        EXPECT_EQ(result.drop_items().rbegin()->has_lootbox_config_id(), victory < 4);
    }
    const int64_t best = profile.user_pvp_summary().user_rating().total();
    // Sending the accepted report again brings no result, so a battle pays once.
    EXPECT_FALSE(Ask(lastReport).has_finish_battle());
    EXPECT_LT(FightOnLadder(false).ratingdelta(), 0);
    // The best rating stays where it was when the current one falls.
    EXPECT_EQ(profile.user_pvp_summary().user_rating().max(), best);

    // Without a body the slot index reads as 0. While this box is counting down, slot 1 cannot be
    // activated as well.
    const uint64_t ready = Ask("ACTIVATE_LOOT_BOX").activate_loot_box().unlock_time();
    EXPECT_TRUE(IsRefused("ACTIVATE_LOOT_BOX", "activate_loot_box { slot_index: 1 }"));
    EXPECT_TRUE(IsRefused("OPEN_LOOT_BOX"));
    now = ready;
    EXPECT_FALSE(Ask("OPEN_LOOT_BOX").open_loot_box().drop_items().empty());
    // The emptied slot stays in the list with no field set, so the other boxes keep their indexes.
    EXPECT_EQ(pushed.loot_box_slot(0).ShortDebugString(), "");

    SetAmounts(0);
    EXPECT_TRUE(IsRefused("OPEN_LOOT_BOX", "open_loot_box { slot_index: 1 instant_open_cost: 99 }"));
    SetAmounts(99);
    EXPECT_FALSE(IsRefused("OPEN_LOOT_BOX", "open_loot_box { slot_index: 1 instant_open_cost: 99 }"));
    EXPECT_NE(Amount("Resource2"), 0u);  // The price, not the offer, was paid.
}

TEST_F(RulesTest, AForgedReportIsRefused) {
    // A battle that was really started, so the refusal is due to the checksum and not to an
    // unknown id.
    const uint64_t id = Ask("START_BATTLE", "start_battle { challenge {} }").start_battle().battle_id();
    EXPECT_TRUE(IsRefused("FINISH_BATTLE", Format("finish_battle {{ battle_id: {0} result: WIN checksum: 'A' }}", id)));
}

TEST_F(RulesTest, RevengeIsTakenOnceAndOnlyInTime) {
    const std::string revenge =
        Format("pvp {{ revenge_battle_log_id: {0} }}", profile.post_messages(1).battle_log().id());
    Fight(revenge, true);
    // Pushed changes hold just the message that changed, so index 0 here is the log found at index
    // 1 of the profile.
    EXPECT_EQ(pushed.post_messages(0).battle_log().revenge_state(),
              Client::PostMessage::BattleLog::DENIED_AS_COMPLETED);
    EXPECT_TRUE(IsRefused("START_BATTLE", "start_battle { " + revenge + " }"));

    // Without this the revenge would be refused as completed, and the time limit would not be
    // tested. Reaching the limit exactly is already too late.
    Edit([](auto& stored) { stored.mutable_post_messages(1)->mutable_battle_log()->clear_revenge_state(); });
    now += content.Settings().pvp->revengeExpirationInSeconds;
    EXPECT_TRUE(IsRefused("START_BATTLE", "start_battle { " + revenge + " }"));
}

TEST_F(RulesTest, ASeasonThatWasPlayedEndsWithItsLeaguesReward) {
    now += 7 * SecondsPerDay;
    // A week has gone by without a ladder battle, so there is no season to be rewarded for.
    EXPECT_TRUE(IsRefused("GET_PVP_SEASON_REWARD"));
    const int64_t rating = FightOnLadder(true).ratingdelta();
    // Copies the rows out of the temporary answer; `own` points into this copy and stays valid
    // through later requests.
    const auto rows = Ask("GET_LADDER_INFO").ladder_info().league_top_players();
    const auto* own = Find(rows, &Client::LadderInfoResponse::PvPPlayer::id, profile.id().value());
    // Positions count from 1, so the row above the player is at position - 2: for place 5 that is
    // index 3, which holds place 4. The player must not be in first place.
    EXPECT_GT(rows.at(own->ladder_position() - 2).rating().total(), rating);
    EXPECT_FALSE(IsRefused("GET_PUBLIC_PROFILE", Format("get_public_profile {{ user_id: {0} }}", rows.at(0).id())));

    now += 2 * SecondsPerDay;  // Sunday, between two seasons.
    // Moving the clock does not touch `profile`; the login brings in the end of the season.
    LogIn();
    EXPECT_TRUE(profile.user_pvp_summary().reward_available());
    EXPECT_FALSE(Ask("GET_PVP_SEASON_REWARD").get_pvp_season_reward().drop_items().empty());
    EXPECT_LT(profile.user_pvp_summary().user_rating().total(), rating);
    EXPECT_TRUE(IsRefused("GET_PVP_SEASON_REWARD"));
}

TEST_F(RulesTest, DailyRewardsComeOnceADayAndTheWeekBeginsOnSunday) {
    EXPECT_FALSE(IsRefused("CLAIM_DAILY_REWARDS"));
    EXPECT_TRUE(IsRefused("CLAIM_DAILY_REWARDS"));
    now += SecondsPerDay;
    Ask("CLAIM_DAILY_REWARDS");
    // Days count from Sunday as 0, so the claims on Friday and Saturday are 5 and 6. On Sunday the
    // list starts again with 0 while the counter goes on to 3.
    EXPECT_THAT(pushed.daily_rewards().claimed_week_days(), testing::ElementsAre(5, 6));
    now += SecondsPerDay;
    Ask("CLAIM_DAILY_REWARDS");
    EXPECT_EQ(pushed.daily_rewards().ShortDebugString(), "claimed_week_days: 0 claim_counter: 3");
}

TEST_F(RulesTest, ClosingAQuestRewardsOnceAndPushesItsSuccessor) {
    EXPECT_FALSE(Close("builder_1"));
    // For this quest the client cannot report progress itself; the two walls bought below are what
    // completes it.
    EXPECT_TRUE(IsRefused("QUEST_PROGRESS", "progress_quest { quest_config_id: 'builder_1' count: 9 }"));
    for (int wall = 0; wall < 2; ++wall) Ask("BUY_BUILDING", "buy_building { config_id: 'Humanity/wall' }");
    EXPECT_FALSE(Held("builder_2"));

    const uint32_t gold = Gold();
    EXPECT_TRUE(Close("builder_1"));
    // The closed quest comes first and its successor second. An ASSERT, because the next lines use
    // both indexes.
    ASSERT_EQ(pushed.quests_size(), 2);
    EXPECT_TRUE(pushed.quests(0).is_finished());
    EXPECT_EQ(pushed.quests(1).config_id(), "builder_2");
    EXPECT_TRUE(Close("builder_1"));
    // The second close was accepted, yet the gold rises by 250 once.
    EXPECT_EQ(Gold(), gold + 250);
}

TEST_F(RulesTest, DailyQuestsCountMissionsAndAreRenewedAtMidnight) {
    EXPECT_TRUE(IsRefused("START_BATTLE", "start_battle { daily_battle { challenge_config_id: 'frozen_depot_1' } }"));
    Fight("daily_battle { challenge_config_id: 'border_patrol_2' }", true);
    // The mission ending in _2 counts for the second task, at index 1. One task of three is enough
    // for closing to pay 500 gold.
    EXPECT_THAT(Held("border_patrol")->tasks(), testing::ElementsAre(0, 1, 0));
    const uint32_t gold = Gold();
    Close("border_patrol");
    EXPECT_EQ(Gold(), gold + 500);
    Close("mission_daily_battle");
    EXPECT_EQ(std::ranges::count(Held("daily")->tasks(), 1), 1);

    // Goes to the very second at which the daily quests end, which already belongs to the new day:
    // progress is back to 0 and the next end is one full day later.
    now = Held("daily")->complete_until();
    EXPECT_EQ(Ask("GET_QUESTS").get_quests().quests_size(), profile.quests_size());
    EXPECT_THAT(Held("daily")->tasks(), testing::Each(0));
    EXPECT_EQ(Held("border_patrol")->complete_until(), now + SecondsPerDay);
    EXPECT_TRUE(Held("frozen_depot") && !Held("gem_convoy"));
}

TEST_F(RulesTest, AHeroThatIsLeftAloneTakesProvincesUntilItIsBeatenBack) {
    const auto& config = content.Get<CampaignConfig>(LinkToCampaign(profile.campaign().config_id()));
    const uint32_t home = SideOf(Side::USER).capital_province_id();
    const uint32_t lair = SideOf(Side::AI).capital_province_id();
    // Returns a copy read from the current `profile`, so it can be called again after every
    // battle.
    const auto pawn = [this] { return SideOf(Side::AI).pawn(); };
    const auto borders = [&](uint32_t a, uint32_t b) {
        return std::ranges::count(config.sectors[a].neighbours, b) > 0;
    };
    EXPECT_TRUE(IsRefused("START_BATTLE", Format("start_battle {{ campaign {{ province_id: {0} }} }}", lair)));
    EXPECT_TRUE(IsRefused("START_BATTLE", Format("start_battle {{ campaign {{ province_id: {0} }} }}", home)));

    const uint32_t held = config.sectors[home].neighbours.front();
    // Must differ from `held`: battles lost here pass the time without defending that province.
    const uint32_t other = config.sectors[home].neighbours.back();
    // A victory on the raid battlefield pays drops but leaves the province neutral. The second
    // victory, with an empty record, takes it.
    EXPECT_FALSE(FightFor(held, true, {.battlefieldLink = config.linkToBattlefieldRaid}).drop_items().empty());
    EXPECT_EQ(OwnerOf(held), SideOf(Side::NEUTRAL).id());
    FightFor(held, true);
    EXPECT_EQ(OwnerOf(held), SideOf(Side::USER).id());

    // The hero moves on as battles are fought, so lost ones elsewhere let it come closer. The
    // bound of 20 ends the loop if it does not choose `held`.
    for (int battle = 0; battle < 20 && pawn().target_sector() != held; ++battle) FightFor(other, false);
    ASSERT_EQ(pawn().action(), Side::Pawn::ATTACK);
    EXPECT_TRUE(borders(pawn().current_sector(), held));
    // An own province can be fought for while it is under attack, unlike the quiet capital above.
    // The victory sends the hero back to its capital.
    FightFor(held, true);
    EXPECT_EQ(pawn().current_sector(), lair);
    EXPECT_EQ(OwnerOf(held), SideOf(Side::USER).id());

    // Left undefended, the province falls to the hero, but the player's capital must remain even
    // after 30 lost battles.
    for (int battle = 0; battle < 30; ++battle) FightFor(other, false);
    EXPECT_EQ(OwnerOf(held), SideOf(Side::AI).id());
    EXPECT_EQ(OwnerOf(home), SideOf(Side::USER).id());
}

TEST_F(RulesTest, EachCampaignCanBeWonAndTheNextFollows) {
    std::vector<std::string> played;
    // One round more than there are campaigns, to see the first one come back.
    for (int round = 0; round < 4; ++round) {
        played.push_back(profile.campaign().config_id());
        EXPECT_TRUE(IsRefused("FINISH_CAMPAIGN"));
        const auto& config = content.Get<CampaignConfig>(LinkToCampaign(played.back()));
        // The limit of 60 battles ends the round if the campaign cannot be completed; the chest
        // and finish checks below would then report it.
        for (int battle = 0; battle < 60 && !profile.campaign().completed(); ++battle) {
            const auto isOwn = [this](uint32_t id) { return OwnerOf(id) == SideOf(Side::USER).id(); };
            // Picks the first foreign sector that borders an own one. Ownership is read anew for
            // each battle, so provinces the hero has retaken are chosen again.
            const auto next = std::ranges::find_if(config.sectors, [&](const MapSector& sector) {
                return !isOwn(sector.id) && std::ranges::any_of(sector.neighbours, isOwn);
            });
            // Relies on such a sector existing for as long as the campaign is not completed.
            FightFor(next->id, true);
        }
        EXPECT_FALSE(IsRefused("OPEN_CAMPAIGN_BATTLES_CHEST"));
        EXPECT_TRUE(IsRefused("OPEN_CAMPAIGN_BATTLES_CHEST"));
        ASSERT_FALSE(Ask("FINISH_CAMPAIGN").finish_campaign().drop_items().empty());
        // The level counts finished campaigns and does not start over with the list: it is 4 after
        // the fourth.
        EXPECT_EQ(pushed.campaign().adaptation_level(), round + 1);
    }
    EXPECT_THAT(played, testing::ElementsAre("green_marches", "red_canyons", "white_wastes", "green_marches"));
}

}  // namespace
}  // namespace Vorlen::Testing
