/*
 * Runs battles in which squads and abilities are started by autoplay, by cards in the hand or by
 * spawners in the scene, and compares what appeared, when and where. The fixture sets up energy,
 * units, groups and a deck before the battle starts, and tests change these first if they need to.
 * Two views of the result are used: the squad events gathered while the battle runs, and the
 * battle record read once it has been broken off. Test battle mode is shared static state, which
 * the fixture switches off again when it goes.
 */
#include <gmock/gmock.h>

#include "battle/BattleDecisionMaker/BattleDecisionMaker.h"
#include "battle/BattleManager/Spawners/CardSkillSpawner.h"
#include "battle/BattleManager/Spawners/CardUnitSpawner.h"
#include "battle/support/BattleTest.h"

// Who gives a battle its commands: decision makers, the player's cards, and the spawners of test battlefields.

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using enum BattleDecisionMakerConfig::BehaviourType;
using testing::ElementsAre;

class Commands : public BattleTest {
protected:
    Commands() {
        // Energy starts at its limit, so the early spawns are held back by cooldowns and
        // behaviour, not by waiting for energy.
        settings.playerInitialEnergyValue = settings.energyAccumulationLimit = 400;
        settings.spawnAreaConfig = {10, 5, 20, 0, -70};
        DefineUnit("hero", R"({"unitType": "Gorlass", "isGorlass": true})");
        DefineUnit("grunt", R"({"spawnCost": 10, "killReward": 4})");
        DefineUnit("pair", R"({"spawnCost": 10, "squadSize": 2})");
        DefineUnit("expert", R"({"spawnCost": 50})");
        content.Add(content.GetPath(LinkToUnitGroup::Kind) + "cheap", "UnitGroup", R"({"units": ["grunt", "pair"]})");
        content.Add(content.GetPath(LinkToUnitGroup::Kind) + "dear", "UnitGroup", R"({"units": ["expert"]})");
        for (const char* id : {"hero", "grunt", "pair", "expert"}) AddState(Left, id);
        data.playerData.battleDeck = {LinkToUnit("hero"),
                                      {LinkToUnit("pair"), LinkToUnit("grunt"), LinkToUnit("expert")}};
    }
    // Some tests switch the mode on, and it outlives the fixture. Without this reset the test of a
    // spawner outside test battles would depend on the order of the tests.
    ~Commands() override { Services::SetTestBattleMode(false); }

    // Needs an existing battle, as it subscribes to its tracker. One entry stands for a squad, not
    // a unit: a "pair" adds one name and two units.
    void Watch() {
        Tracker().OnUnitSquadSpawned.Add(this, [this](Factions, const LinkToUnit& unit) {
            squads.push_back(unit.LinkedObjectId());
            squadTicks.push_back(Now());
        });
    }

    /// Starts with autoplay, tuned by `changes` to a plain configuration.
    void Autoplay(std::string_view changes = "{}") {
        Json config = Json::Parse(R"({"groupCannonFodder": "cheap", "groupSpecialists": "dear",
            "unitsImpactingBehaviour": "all", "rangeUnitGroups": [["all", 6]], "behaviourChangeCooldownTicks": 1,
            "behaviourSpawnCooldowns": [["Rush", 6], ["Survive", 6], ["Prepare", 10], ["Support", 6]]})");
        const Json given = Json::Parse(changes);
        // Replaces whole top-level values and does not merge nested ones, so a change to the
        // cooldown list must name all the cooldowns it wants to keep.
        for (const auto& [name, value] : given.AsMap()) config[name] = value;
        content.Add(content.GetPath(LinkToBattleDecisionMakerConfig::Kind) + "own", "BattleDecisionMakerConfig",
                    config.Compact());
        data.playerBattleDecisionMakerConfig = LinkToBattleDecisionMakerConfig("own");
        Start();
        Watch();
    }

    // Breaks the battle off to get at its totals, so it belongs after the last tick and after
    // checks on the running battle.
    std::vector<DeferredSpawn> Recorded() {
        Tracker().BreakOutOfBattle();
        return Tracker().GetBattleTotalData().battleRecord.deferredSpawns;
    }

    /// A spawner of the battlefield's scene, there before the battle starts.
    void StartWithSpawner(std::string_view components) {
        // The battle has to exist before the watcher and the spawner are added, and both come
        // before Start, so that a squad spawned during the start is counted too. The deck is
        // emptied to leave the spawner as the only source of squads.
        battle.emplace(services);
        Watch();
        ReadTemplate(Format(R"({{"position": [3, 0, 4], "components": {0}}})", components)).Clone();
        data.playerData.battleDeck = {};
        battle->Start(data);
    }

    std::vector<std::string> squads;
    std::vector<int> squadTicks;
};

TEST_F(Commands, ADecisionMakerFillsUpWithItsRarestFodderThenAddsSpecialistsThenSaves) {
    Autoplay(R"({"requiredCannonFodderUnits": 5})");
    Tick(200);
    // The rarest fodder is chosen by units, not squads. After pair and grunt the counts are 2 and
    // 1, so another grunt follows; the ties at 0 and at 2 go to the pair, which the deck lists
    // first. That makes 2 + 1 + 1 + 2 = 6 units, enough for the required 5, and specialists take
    // over.
    EXPECT_THAT(squads, ElementsAre("pair", "grunt", "grunt", "pair", "expert", "expert"));
    // The steps of 10 are the cooldown set for Prepare.
    EXPECT_THAT(squadTicks, ElementsAre(2, 12, 22, 32, 42, 52));
    EXPECT_EQ(battle->autoplay->Behaviour(), SaveUp);
    for (const DeferredSpawn& spawn : Recorded()) {
        EXPECT_TRUE(spawn.position.x >= -64 && spawn.position.x < -58) << "a small army gathers at its gorlass";
    }
}

TEST_F(Commands, ItDefendsAHurtGorlassInItsRowAndRushesAtTheEnd) {
    // Energy is capped at 400 and so stays below 999, which keeps autoplay saving until the
    // gorlass is hurt at tick 5. The two spawns that follow are 6 ticks apart, the cooldown for
    // Survive.
    Autoplay(R"({"saveupConditionEnergyLessThan": 999, "rushConditionTicksLeft": 1700})");
    Tick(5);
    UnitsOf("hero")[0]->Damage(nullptr, {.damage = 500});
    Tick(94);
    EXPECT_THAT(squadTicks, ElementsAre(7, 13));
    Tick();
    EXPECT_EQ(battle->autoplay->Behaviour(), Rush);
    EXPECT_THAT(Recorded()[0].position.z, testing::AllOf(testing::Ge(-2), testing::Lt(7)));
}

TEST_F(Commands, ItCopesWithoutAGorlassOrAlliesAndWithAUnitOffTheGrid) {
    data.playerData.battleDeck.gorlass = {};
    settings.spawnAreaConfig.spawnZoneOriginX = -50;
    for (const char* armySize : {"0", "10"}) {
        Autoplay(Format(R"({{"spawnPrepareUnitsRequirement": {0}}})", armySize));
        // The unit is first placed on the grid and only then moved off it. The message this logs
        // is expected and is taken out of the log.
        Place(Right, "grunt", {-40, 0, 0}).SetPosition({-40, 0, -60});
        log.Take("invalid position");
        Tick(2);
        // Must stop the test on failure, because the next line reads the first element. Asking for
        // the record a second time gives the same single spawn.
        ASSERT_EQ(Recorded().size(), 1);
        EXPECT_LT(Recorded()[0].position.z, -11) << "the first row has all the weight";
    }
}

TEST_F(Commands, AutoplayFollowsTheHudsToggleAndWaitsWhileACardIsTouched) {
    data.playerBattleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Disabled;
    Autoplay();
    battle->hud.hudReady.Set(true);
    Tick(5);
    // The touch is set before the toggle, so enabling autoplay leads to Paused and not to a spawn.
    // Released at tick 10, it spawns at 12, the same two ticks it needs after a fresh start.
    battle->hud.touchingCards.Set(true);
    battle->hud.toggle.Set(BattleDecisionMakerState::Enabled);
    Tick(5);
    EXPECT_EQ(battle->autoplay->State().Value(), BattleDecisionMakerState::Paused);
    battle->hud.touchingCards.Set(false);
    Tick(2);
    EXPECT_THAT(squadTicks, ElementsAre(12));
}

TEST_F(Commands, AutoplayPutsACardWhereItScoresBestOnceAlliesAttackAndTheWaitIsOver) {
    content.Add(content.GetPath(LinkToDecisionMakerAbilitiesConfig::Kind) + "cards", "DecisionMakerAbilitiesConfig",
                R"({"fieldCheckStepX": 1, "fieldCheckStepZ": 1, "minAlliesForDefenseAbility": 1,
                    "abilityUseRequiredValueDefense": 0})");
    DefineCard("strike", R"({"Clatterpod": {"isAttackAbility": true, "effectRange": 1}})");
    DefineCard("mend", R"({"AOEHeal": {"effectRange": 1}})");
    // With no damage the gunner attacks without killing anything, so the enemy groups keep their
    // sizes while the cards are being weighed.
    DefineUnit("gunner", R"({"damage": 0, "skills": [{"linkToSkill": "sidearm", "availableTillLevel": 99}]})");
    DefineSkill("sidearm", R"({"components": {"BaseAttack": {"skillDurationTicks": 500}, "RulesProcessor": {},
        "FilterByFaction": {"allowEnemies": true}, "DistanceInRange": {"maxDistance": 8}}})");
    // No gorlass and no units in the deck, so the record can hold only the two cards.
    data.playerData.battleDeck = {{}, {}, {LinkToCard("mend"), LinkToCard("strike")}};
    Autoplay(R"({"decisionMakerAbilitiesConfig": "cards"})");
    Place(Left, "gunner", {-10, 0, 0});
    for (const int x : {0, 10, 10, 10}) Place(Right, "grunt", {x, 0, 0});
    Tick(120);

    const std::vector<DeferredSpawn> played = Recorded();
    ASSERT_EQ(played.size(), 2);
    // The strike goes to the three grunts at x 10 and not to the single one at 0. The cell (9, -1)
    // is the lowest corner of the block around them. The second card follows 50 ticks later.
    EXPECT_EQ(std::tuple(played[0].linkToCard, played[0].tickNumber, played[0].position),
              std::tuple(LinkToCard("strike"), 61, Vector3Int{9, 0, -1}));
    EXPECT_EQ(std::pair(played[1].linkToCard, played[1].tickNumber), std::pair(LinkToCard("mend"), 111));
}

TEST_F(Commands, AUnitCardRechargesAndIsUsableOnlyWithEnergyAndRoom) {
    // The limit leaves room for exactly two pairs. After the first, 2 + 2 = 4 still fits; the
    // extra grunt placed at the end makes it 3 + 2 = 5, and the card is refused although it has
    // recharged.
    settings.playerUnitSpawnLimit = 4;
    const_cast<GameSettings&>(*content.GetByType<GameSettings>()).ui = std::make_shared<GameSettingsUI>();
    Start();
    auto& card = *SceneObject::Create("Card")->AddComponent<CardUnitSpawner>();
    EXPECT_TRUE(card.Init(LinkToUnit("pair")));
    // A card takes its unit only once; a second Init is refused even for the same unit.
    EXPECT_FALSE(card.Init(LinkToUnit("pair")));
    Tick();
    card.ShowSpawnIndicator({0, 0, 0});
    EXPECT_FALSE(battle->scene.indicator.valid);
    EXPECT_FALSE(card.ApplyIfCan({0, 0, 0}));
    EXPECT_TRUE(card.ApplyIfCan({-60, 0, 0}));

    // After 0.3 seconds the card is half recharged, so another 0.3 make it usable again.
    RunFrame(0.3);
    RunFrame(0);
    EXPECT_NEAR(card.Progress(), 0.5f, 0.01f);
    EXPECT_FALSE(card.CanUse());
    RunFor(0.3);
    EXPECT_TRUE(card.CanUse());
    Place(Left, "grunt", {});
    EXPECT_FALSE(card.CanUse());
}

TEST_F(Commands, AnAbilityCardShowsItsDiameterAndLeavesTheHand) {
    DefineCard("mend", R"({"AOEHeal": {"effectRange": 3}})");
    data.playerData.battleDeck.skills = {LinkToCard("mend")};
    Start();
    Tick(10);
    auto& card = *SceneObject::Create("Card")->AddComponent<CardSkillSpawner>();
    EXPECT_TRUE(card.Init(LinkToCard("mend")) && card.CanUse());
    card.ShowSpawnIndicator({50, 0, 0});
    // The marker is scaled to the diameter, twice the effect range of 3.
    EXPECT_EQ(battle->scene.indicator.markerScale, 6);
    EXPECT_FALSE(card.ApplyIfCan({90, 0, 0}));
    EXPECT_TRUE(card.ApplyIfCan({50, 0, 0}));
    // The hand is counted after a tick, once the accepted card has been played.
    Tick();
    EXPECT_EQ(Tracker().PlayerResourceTracker().CardsCountInHand().Value(), 0);
}

TEST_F(Commands, AStartSpawnerAsksForRoomBeforeTheResourcesExist) {
    StartWithSpawner(R"({"StartSpawner": {"unit": "grunt", "ignoreUnitLimit": false}})");
    // The spawner only complains outside test battle mode; the grunt still appears, at the
    // position given by the template.
    EXPECT_EQ(log.Take("StartSpawner use outside of test battle is not allowed"), 1);
    EXPECT_EQ(UnitsOf("grunt").at(0)->Cell(), (Vector3Int{3, 0, 4}));
}

TEST_F(Commands, TimedSpawnersGoRoundTheirListsWithoutBeingRecorded) {
    Services::SetTestBattleMode(true);
    StartWithSpawner(R"({"TeamsSpawner": {"startDelay": 1, "squadSpawnDelay": 1, "teamSpawnCooldown": 2,
                                          "teams": [{"units": ["grunt", "pair"]}, {"units": ["expert"]}]}})");
    RunFor(8.5);
    // After the last team the list begins again with the first, hence the second grunt. These
    // squads raise the spawn event but leave the record empty.
    EXPECT_THAT(squads, ElementsAre("grunt", "pair", "expert", "grunt"));
    EXPECT_THAT(Recorded(), ElementsAre());
}

TEST_F(Commands, AnAutoSpawnerCanKeepToTheUnitLimit) {
    Services::SetTestBattleMode(true);
    settings.playerUnitSpawnLimit = 5;
    StartWithSpawner(R"({"AutoSpawner": {"spawnDelay": 1, "units": ["grunt", "pair"], "ignoreUnitLimit": false}})");
    RunFor(9);
    // Counting units against the limit of 5: grunt 1, pair 3, grunt 4. The next pair would make 6
    // and is passed over, the grunt after it fills the fifth place, and nothing more fits in the
    // time left.
    EXPECT_THAT(squads, ElementsAre("grunt", "pair", "grunt", "grunt"));
}

}  // namespace
}  // namespace Vorlen::Testing
