/*
 * Checks the start data built for campaign, challenge, daily, tutorial and bot battles. The
 * fixture fills the bundles with units, forts, armies and campaigns, then logs in and raises the
 * rating and the campaign's state; the builders find their links in that content and combine them
 * with the profile. Tests put further content under links of their own, and a second put under the
 * same link takes the place of the first.
 */
#include "core/Helpers/CommandLineArgs.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "data/SharedData/Config/Challenge.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/ProfileState.h"
#include "meta/BattleStartDataHelper.h"
#include "meta/support/ProfileTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Meta::BattleStartDataHelper;
using enum BattleObjectives;
using Units = std::vector<LinkToUnit>;

const LinkToUnit Hero("hero"), Horde("horde"), Scout("scout"), Twin("twin"), Giant("giant");
constexpr auto Foe = CampaignPlayerType::AIPlayer1;

// The units differ in cost per head, by which decks are sorted: the horde costs 100 / 10 = 10, the
// scout 20 / 1 = 20 and the twin 41 / 2 = 20 in whole numbers. The giant's squad size of 0 must
// not break the division, and it sorts last.
struct BattleStartDataTest : ProfileTest {
    BattleStartDataTest() {
        services.Install<IBundlesManager>(bundles);
        PutUnit(Hero, 0, 1).isGorlass = true;
        PutUnit(Horde, 100, 10);
        PutUnit(Scout, 20, 1);
        PutUnit(Twin, 41, 2);
        PutUnit(Giant, 90, 0);
        for (const char* name : {"keep", "camp", "hill"}) {
            // The building carries its fort's name, which shows the fort that was chosen. Its
            // level of 9 is one that no case expects, so a level left as stored is noticed.
            bundles.Put(LinkToPlayerFortData(name), PlayerFortData{.buildings = {{.instanceId = name, .level = 9}}});
        }
        bundles.Put(LinkToProfileState("army"), ProfileState{.units = {{Scout, 3, 0}}});
        // With one slot and one candidate, the deck is the giant whatever the seed.
        bundles.Put(LinkToEnemyAISetup("ai"), EnemyAISetup{.unitSlotsAmount = 1, .possibleUnits = {{Giant, 1}}});

        CampaignConfig campaign{
            .linkToBattlefield = LinkToBattlefield("field"),
            .linkToBattlefieldRaid = LinkToBattlefield("raid"),
            .defenseConfig = {LinkToBattlefield("defence"), {}, {LinkToCard("wall")}},
            .playersConfig = {{.playerType = Foe, .enemyAI = LinkToEnemyAISetup("ai"), .gorlass = Hero}}};
        // The two saves of sector 4 differ in their flag: a raid must take the camp, where it is
        // set, and conquest and defence the keep.
        campaign.sectors.emplace_back(4, std::vector<uint32_t>(), Foe, true, false).fortSaves = {{0, false, "keep"},
                                                                                                 {0, true, "camp"}};
        for (const char* name : {"first", "second", "third"}) bundles.Put(LinkToCampaign(name), campaign);
        playerSettings->firstStartCampaigns = {LinkToCampaign("first")};
        playerSettings->cycledCampaigns = {LinkToCampaign("second"), LinkToCampaign("third")};
        // Counter battles take their fort from here and not from the sector's saves.
        settings.campaign =
            std::make_shared<GameSettingsCampaign>(GameSettingsCampaign{.counterFortsFallback = {"hill"}});

        Start();
        LogIn(1, [&] {
            server.OnPvPSummaryUpdate.Raise({.userRating = {.total = 70}});
            server.OnCampaignStateUpdated.Raise({.campaignLink = LinkToCampaign("third"),
                                                 .provinces = {{.id = 4, .ownerId = 8}},
                                                 .players = {{.id = 1, .playerType = CampaignPlayerType::User},
                                                             {.id = 8, .playerType = Foe, .units = {{Giant, 2, 0}}}},
                                                 .adaptationLevel = 12});
        });
    }

    // The reference leads into the stored unit, so a flag set after the put, as for the hero, is
    // seen by later lookups.
    Unit& PutUnit(const LinkToUnit& link, int32_t spawnCost, int32_t squadSize) {
        bundles.Put(link, Unit{.spawnCost = spawnCost, .squadSize = squadSize});
        return const_cast<Unit&>(*bundles.GetByLink<Unit>(link));
    }

    // Each call replaces the setup under the same link, so only the arguments decide the deck. The
    // hero is passed as the leader and is not among the units returned.
    Units Deck(int32_t slots, std::vector<EnemyAISetup::WeightedUnit> units, int32_t seed = 1) {
        bundles.Put(LinkToEnemyAISetup("any"), EnemyAISetup{.unitSlotsAmount = slots, .possibleUnits = units});
        return GenerateDeckForEnemyAI(LinkToEnemyAISetup("any"), Hero, seed).units;
    }
};

TEST_F(BattleStartDataTest, EachCampaignBattleHasItsFieldFortAndObjectives) {
    const uint32_t campaignLevel = profile->Campaign().GetBuildingsLevel();
    const struct {
        BattleType type;
        const char* battlefield;
        const char* fort;
        uint32_t level;
        bool playerAttacks, enemyAttacks;
    } cases[] = {{BattleType::CampaignRaid, "raid", "camp", campaignLevel, true, false},
                 {BattleType::CampaignConquest, "field", "keep", campaignLevel, true, false},
                 {BattleType::CampaignDefense, "defence", "keep", 1, false, true},
                 {BattleType::CampaignCounter, "field", "hill", 1, false, false}};
    // A side that does not attack wins as a defender. In a counter battle neither side attacks, so
    // both get the defender's reasons.
    const std::vector attacker{destroy_enemy_hq}, defender{kill_enemy_gorlass, time_out};
    // At a campaign level of 1, the cases could not tell the campaign's level from the fixed 1 of
    // defence and counter battles.
    ASSERT_GT(campaignLevel, 1u);

    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        const BattleStartData data = GetBattleStartData_Campaign(each.type, 4, Foe).value();
        EXPECT_EQ(data.battlefieldLink.LinkedObjectId(), each.battlefield);
        // The running campaign is the third: the one for the first start counts as 0, and the
        // cycled ones follow as 1 and 2.
        EXPECT_EQ(data.campaignIndex, 2);
        EXPECT_EQ(data.playerData.totalPvpRating, 70);
        EXPECT_EQ(data.playerData.winReasons, each.playerAttacks ? attacker : defender);
        EXPECT_EQ(data.enemyData.winReasons, each.enemyAttacks ? attacker : defender);
        // The fort belongs to the player only when the enemy attacks; the other side must have no
        // buildings at all.
        EXPECT_THAT((each.enemyAttacks ? data.playerData : data.enemyData).buildings,
                    ElementsAre(FortBuildingData{.instanceId = each.fort, .level = each.level}));
        EXPECT_THAT((each.enemyAttacks ? data.enemyData : data.playerData).buildings, IsEmpty());
        EXPECT_EQ(data.playerData.startAbilities.size(), each.enemyAttacks ? 1u : 0u);
        // An enemy under attack gets neither an AI setup nor a deck here; in the other battles it
        // gets both.
        EXPECT_EQ(data.enemyAI.HasValue(), !each.playerAttacks);
        EXPECT_EQ(data.enemyData.battleDeck.units, each.playerAttacks ? Units() : Units{Giant});
    }

    // A type that is no campaign battle still yields data, but without reasons to win and with one
    // error line.
    EXPECT_THAT(GetBattleStartData_Campaign(BattleType::PvP, 4, Foe)->enemyData.winReasons, IsEmpty());
    EXPECT_EQ(log.Take("battle type PvP not implemented"), 1);
    EXPECT_EQ(GetCampaingIndex(CampaignConfig()), -1);
}

TEST_F(BattleStartDataTest, TheEnemysDeckIsDrawnByWeightAndSortedStablyByCostPerHead) {
    // The scout's weight of 0 keeps it out while others can fill the slots. The horde and the
    // giant are both drawn, whatever the order, and then sorted as 10 before 90.
    EXPECT_EQ(Deck(2, {{Giant, 1}, {Scout, 0}, {Horde, 5}}), (Units{Horde, Giant}));
    // Too few to draw from: the first entries, of which the twin and the scout cost the same.
    EXPECT_EQ(Deck(5, {{Giant, 1}, {Twin, 1}, {Scout, 9}, {Horde, 1}}), (Units{Horde, Twin, Scout, Giant}));
    // When no entry has any weight, there is nothing to draw by and the first entry is taken.
    EXPECT_EQ(Deck(1, {{Giant, 0}, {Scout, 0}}), Units{Giant});

    std::set<Units> decks;
    // Both units weigh the same, so twenty seeds should bring up each of them; a single deck would
    // mean that the seed is ignored.
    for (int32_t seed = 0; seed < 20; ++seed) decks.insert(Deck(1, {{Giant, 1}, {Scout, 1}}, seed));
    EXPECT_EQ(decks.size(), 2u);
}

TEST_F(BattleStartDataTest, OnlyAPlainChallengeBringsThePlayersArmy) {
    const LinkToChallenge link("trial");
    Challenge challenge{.playerProfile = LinkToProfileState("army"),
                        .playerDeckUnits = {Scout},
                        .enemyFortSaveName = "keep",
                        .enemyProfile = LinkToProfileState("army"),
                        .enemyGorlass = {Hero, 5, 0}};
    bundles.Put(link, challenge);
    // The first task has no challenge, so index 1 shows that the index picks the task, and index 2
    // is the first past the end.
    bundles.Put(LinkToQuest("daily"), Quest{.tasks = {{}, {.challenge = link}}});

    const BattleStartData plain = GetBattleStartData_Challenge(link, 3).value();
    EXPECT_EQ(plain.challengeIndex, 3u);
    EXPECT_EQ(plain.playerData.battleDeck.units, Units{Scout});
    // The enemy's leader is added after the units of its profile, with its own state.
    EXPECT_THAT(plain.enemyData.states.GetStates(), ElementsAre(UnitState(Scout, 3, 0), UnitState(Hero, 5, 0)));
    EXPECT_EQ(plain.enemyData.battleDeck.gorlass, Hero);

    const BattleStartData daily = GetBattleStartData_DailyBattle(LinkToQuest("daily"), 1).value();
    EXPECT_EQ(daily.dailyBattleChallenge, link);
    // The challenge names an army for the player, but a daily battle must leave it out.
    EXPECT_THAT(daily.playerData.states.GetStates(), IsEmpty());
    EXPECT_THROW(GetBattleStartData_DailyBattle(LinkToQuest("daily"), 2), std::out_of_range);

    const BattleStartData fake = GetBattleStartData_TutorialFakePvP(link, {.nickname = "Bob"}).value();
    // Joined, the two nicknames show in one check that neither side got the other's.
    EXPECT_EQ(fake.playerData.pvpEnemy.nickname + fake.enemyData.pvpEnemy.nickname, "AnnBob");
    EXPECT_THAT(fake.playerData.battleDeck.units, IsEmpty());

    challenge.enemyFortSaveName = "gone";
    bundles.Put(link, challenge);
    // A missing fort gives no start data at all, rather than a battle without buildings.
    EXPECT_FALSE(GetBattleStartData_Challenge(link, 3));
    EXPECT_EQ(log.Take("there is no fort 'gone'"), 1);
}

TEST_F(BattleStartDataTest, TheBotTakesAllThatItHasAndNeedsADecisionMaker) {
    const std::vector<UnitState> units{{Scout, 1, 0}, {Hero, 2, 0}, {Giant, 1, 0}};
    // The arguments are shared by the whole process, so they are cleared first, lest an earlier
    // setting supply the decision maker.
    CommandLineArgs::Set({});
    EXPECT_THROW(GetBattleStartData_BattleBot(units, {}, 0), std::runtime_error);

    CommandLineArgs::Set({"bot", "-DecisionMakerConfig", "clever"});
    const BattleStartData data = GetBattleStartData_BattleBot(units, {{LinkToCard("strike"), 1, 1}}, 9);
    EXPECT_EQ(data.playerBattleDecisionMakerConfig.LinkedObjectId(), "clever");
    // The hero is second in the list, so the leader is found by the unit's flag and not by its
    // place. The others keep their order, unlike an AI's sorted deck.
    EXPECT_EQ(data.playerData.battleDeck.gorlass, Hero);
    EXPECT_EQ(data.playerData.battleDeck.units, (Units{Scout, Giant}));
    EXPECT_THAT(data.playerData.battleDeck.skills, ElementsAre(LinkToCard("strike")));
}

}  // namespace
}  // namespace Vorlen::Testing
