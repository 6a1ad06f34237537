/*
 * Drives a battle tracker tick by tick and checks its clock, commands, energy, cards, deploy zone,
 * target search and ending. Most tests first change settings, content or start data, then start a
 * battle, act on it through the tracker or by placing and killing units, and let ticks run before
 * they read the result. The order matters, since start data is read at the start and deaths and
 * commands take effect in a later tick. Ticks last a tenth of a second, so the 180 seconds of a
 * battle are 1800 ticks.
 */
#include <gmock/gmock.h>

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "battle/DiscreteBattle/BattleTimer.h"
#include "battle/DiscreteBattle/FormationPresets.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/ResourceTracker.h"
#include "battle/support/BattleTest.h"
#include "core/Interfaces/IScenario.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using enum BattleObjectives;
using enum BattleResultType;
using testing::ElementsAre;

// Gives both sides the same energy and small, distinct zone paddings, so that an expected number
// shows which setting it came from. The units defined here exist in the content before a test
// starts its battle.
class Tracking : public BattleTest {
protected:
    Tracking() {
        settings.playerInitialEnergyValue = settings.enemyInitialEnergyValue = 100;
        settings.spawnAreaConfig = {.rollbackZoneTicksPeriod = 10,
                                    .spawnAreaPaddingVanguard = 5,
                                    .spawnAreaPaddingGorlass = 8,
                                    .deployOffset = 2,
                                    .spawnZoneOriginX = -60};
        // At levels 3 to 6 an artillery card in this unit's deck is handed out as stasis; the
        // opening hand test relies on the lower bound.
        DefineUnit("hero", R"({"unitType": "Gorlass", "isGorlass": true, "abilityOverrrides":
            [{"originalCard": "artillery", "cardOverride": "stasis", "fromLevel": 3, "tillLevel": 6}]})");
        DefineUnit("keep", R"({"unitType": "Headquarters", "killReward": 60})");
        DefineUnit("trio", R"({"squadSize": 3, "spawnCost": 30, "killReward": 5})");
        for (const Factions side : {Left, Right}) AddState(side, "trio");
    }

    // Goes through the command queue, unlike Place: the squad appears in a later tick, pays its
    // energy and may be refused. The first flag is what makes the command paid and recorded.
    void Order(Factions side, int x, const std::string& unit = "trio") {
        Tracker().SpawnUnit(side, LinkToUnit(unit), Vector3(x, 0, 0), {}, true, false);
    }

    /// It dies in the next tick.
    static void Kill(UnitShell& unit) { unit.Damage(nullptr, {.damage = 100000}); }

    // Has to run before the battle starts, because the start data only carries a link to the
    // generator.
    void UseGenerator(std::string_view json) {
        content.Add(content.GetPath(LinkToCardGenerator::Kind) + "own", "CardGenerator", json);
        data.cardGeneratorLink = LinkToCardGenerator("own");
    }

    // Keeps the order of the hand, so tests can check the sequence in which cards arrived as well
    // as which ones did.
    std::vector<std::string> Hand() {
        IBattleResourceTracker& resources = Tracker().PlayerResourceTracker();
        std::vector<std::string> ids;
        for (int index = 0; index < resources.CardsCountInHand().Value(); ++index) {
            ids.push_back(resources.GetCardInHand(index).LinkedObjectId());
        }
        return ids;
    }

    // Both getters return copies. A result or record taken from one battle therefore stays valid
    // when the next Start() replaces the tracker.
    BattleEndData End() { return Tracker().GetBattleTotalData().endData; }
    BattleRecord Record() { return Tracker().GetBattleTotalData().battleRecord; }
};

TEST_F(Tracking, RollsChainAndDecisionsHaveAChainOfTheirOwn) {
    const auto roll = [](Randomizer::EventType type, int min = 0, int max = 100) {
        return Randomizer::Roll(1, {2, 0, 3}, type, min, max, 0);
    };
    Randomizer::Init(0);
    // The exact numbers pin the roll arithmetic and the order of the chain. A change to either
    // would make recorded battles play out differently.
    EXPECT_EQ(roll(Randomizer::EventType::StrayHit), 70);
    EXPECT_EQ(roll(Randomizer::EventType::DecisionMaker), 88);
    EXPECT_EQ(roll(Randomizer::EventType::StrayHit), 4);
    EXPECT_EQ(Randomizer::Seed(), 139004);

    // Starting again from the same seed repeats the first raw roll. With the bounds swapped it is
    // added to the minimum: 100 + 70 = 170.
    Randomizer::Init(0);
    EXPECT_EQ(roll(Randomizer::EventType::StrayHit, 100, 0), 170);
    // An empty range has nothing to roll, so the bound itself comes back and one error is logged.
    EXPECT_EQ(roll(Randomizer::EventType::StrayHit, 7, 7), 7);
    EXPECT_EQ(log.Take("doesn't support min == max"), 1);
}

TEST_F(Tracking, ATickComesOnceItsTimeHasPassedAndTheClockNeverGoesBack) {
    Start();
    IBattleTimer& timer = Tracker().BattleTimer();
    // A tick is due only after its time is over: at 0.3 s tick 3 is still to come, at 0.35 s it
    // has run. Going back to 0.1 s changes nothing, and at exactly 180 s the last tick is still
    // open.
    for (const auto& [time, tick] : {std::pair(0.3f, 2), {0.35f, 3}, {0.1f, 3}, {180.0f, 1799}}) {
        timer.SetNewTime(time);
        EXPECT_EQ(Now(), tick) << time;
    }
    EXPECT_EQ(timer.State().Value(), BattleState::Playing);

    // Time past the end is cut to tick 1800. The timer finishes although no side has a win reason
    // that the end of time fulfils.
    timer.SetNewTime(500);
    EXPECT_EQ(Now(), 1800);
    EXPECT_EQ(timer.TimeLeft().Value(), 0);
    EXPECT_EQ(timer.State().Value(), BattleState::Finished);
    EXPECT_FALSE(Tracker().BattleFinished().Value()) << "nobody wins by time";

    // The cast holds only while the tracker's timer is a BattleTimer. Once finished, it refuses
    // both calls and logs an error for each.
    auto& clockwork = static_cast<BattleTimer&>(timer);
    clockwork.Run();
    clockwork.Finish();
    EXPECT_EQ(log.Take("battle, current state is Finished"), 2);
}

TEST_F(Tracking, AFrameCatchesUpAFewTicksAndALongOneLeavesTheBattleBehind) {
    data.enemyData.winReasons = {time_out};
    Start();
    IBattleTimer& timer = Tracker().BattleTimer();
    RunFrame(0.25);
    EXPECT_EQ(Now(), 2);
    // Ten seconds would be 100 ticks, but one frame runs only three of them, from 2 to 5. The
    // clock stands at 0.6 s, just before tick 6 is due, and the rest of the frame's time is
    // dropped.
    RunFrame(10);
    EXPECT_EQ(Now(), 5);
    EXPECT_FLOAT_EQ(timer.TimePassedFloat().Value(), 0.6f);

    // From tick 5 there are 1795 ticks left. At three a frame, 598 frames reach tick 1799 and the
    // 599th ends the battle.
    int frames = 0;
    for (; timer.State().Value() == BattleState::Playing; ++frames) RunFrame(10);
    EXPECT_EQ(frames, 599);
    EXPECT_EQ(std::tuple(End().resultType, End().reason, End().timeLeft), std::tuple(Defeat, time_out, 0));
}

TEST_F(Tracking, WithoutAScreenTheStartPlaysAllButTheLastTick) {
    services.headless = true;
    data.enemyData.winReasons = {time_out};
    Start();
    // Start() itself ran these ticks. The last one is left to a frame, so a caller can still look
    // at the battle before its end.
    EXPECT_EQ(Now(), 1799);
    RunFrame();
    EXPECT_EQ(std::tuple(End().resultType, End().reason, End().timeLeft, End().battleDuration),
              std::tuple(Defeat, time_out, 0, 180.0f));
}

TEST_F(Tracking, TheScoreCountsThePlayersKillsAndTheTimeLeftInTheLastTick) {
    data.playerData.winReasons = {destroy_enemy_hq};
    AddBuilding(Right, "keep", {50, 0, 0});
    Start();
    Kill(Place(Right, "trio", {}));
    Kill(Place(Right, "dummy", {}));
    Kill(Place(Left, "trio", {}));
    Tick(1400);
    // Each side started with 100 and gains the 5 that the other side's trio unit is worth, so
    // rewards go to both sides, while the score below counts the player's alone.
    EXPECT_EQ(Tracker().GetEnergyAmount(Left), 105);
    EXPECT_EQ(Tracker().GetEnergyAmount(Right), 105);
    EXPECT_EQ(End().resultType, Unknown);

    Kill(*UnitsOf("keep")[0]);
    // The keep dies in tick 1401, which ends the battle there and not at 170 s. At 140.1 s there
    // are 39.9 s left, rounded up to 40.
    Tracker().BattleTimer().SetNewTime(170);  // One long frame.
    // The score is 60 for the keep, 8 for each of the 40 seconds left and 5 for the trio unit: 385
    // in all.
    EXPECT_EQ(std::tuple(End().resultType, End().timeLeft, End().score), std::tuple(Victory, 40, 60 + 40 * 8 + 5));
    EXPECT_EQ(std::pair(End().stats.destroyedUnits, End().stats.destroyedBuildings), std::pair(1, 1));
    EXPECT_EQ(Tracker().GetBattleDurationTicks(), 1401);
    // The point of the objective is still known after the building that marked it has fallen.
    EXPECT_EQ(Tracker().GetObjectivePoint(destroy_enemy_hq, Left), (Vector3Int{50, 0, 0}));

    // Breaking out would otherwise turn the result into a surrender, so a finished battle has to
    // ignore it.
    Tracker().BreakOutOfBattle();
    EXPECT_EQ(End().resultType, Victory) << "game over happens once";
}

TEST_F(Tracking, StarsFollowTheScoreOfAVictory) {
    const GameSettingsBattle defaults;
    // The thresholds belong to the higher step: 799 gives one star and 800 two, 1399 still two and
    // 1400 three. A surrender gets none at any of these scores.
    for (const auto& [score, stars] : {std::pair(799, 1), {800, 2}, {1399, 2}, {1400, 3}}) {
        EXPECT_EQ(BattleTracker::GetStarsCount(Victory, score, defaults), stars);
        EXPECT_EQ(BattleTracker::GetStarsCount(Surrender, score, defaults), 0);
    }
}

TEST_F(Tracking, WhenBothSidesReachAnObjectiveAtOnceThePlayerLoses) {
    data.playerData.winReasons = {destroy_enemy_base};
    data.enemyData.winReasons = {time_out, kill_enemy_units};
    AddBuilding(Right, "keep", {50, 0, 0});
    // The dummy is the player's last unit, so its death fulfils the enemy's objective in the same
    // tick in which the keep's fulfils the player's.
    Kill(Place(Left, "dummy", {}));
    Kill(*UnitsOf("keep")[0]);
    Tick();
    EXPECT_EQ(std::pair(End().resultType, End().reason), std::pair(Defeat, kill_enemy_units));
}

TEST_F(Tracking, GorlassesAndTheEnemysTurnedFortStandAtTheStart) {
    for (const Factions side : {Left, Right}) AddState(side, "hero");
    data.playerData.battleDeck.gorlass = data.enemyData.battleDeck.gorlass = LinkToUnit("hero");
    // Neither this stored building nor the unknown one below may take a place in the unit list,
    // which is why the third unit is the turned keep.
    AddBuilding(Right, "keep", {}).placed = false;
    AddBuilding(Right, "no_such_unit", {});
    FortBuildingData& keep = AddBuilding(Right, "keep", {});
    // Fort positions are in centimetres and seen from their owner, so the enemy's are turned by
    // half a circle: 1.5 m and -2.3 m become -1.5 and 2.3, which round to cell (-2, 0, 2).
    keep.position = {Cm(150), Cm(0), Cm(-230)};
    keep.rotation = 90;
    log.Allow("no_such_unit");
    Start();

    const UnitList& units = Tracker().Units();
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(std::pair(units[0]->Cell(), units[0]->Forward()), std::pair(Vector3Int{-64, 0, 0}, Axis::Right));
    EXPECT_EQ(std::pair(units[1]->Cell(), units[1]->Forward()), std::pair(Vector3Int{64, 0, 0}, -Axis::Right));
    EXPECT_EQ(std::pair(units[2]->Cell(), units[2]->Forward()), std::pair(Vector3Int{-2, 0, 2}, -Axis::Right));
    EXPECT_EQ(units[2]->GetName(), "keep_00003_Right");
    // The enemy has a Gorlass and a keep on the field, yet the count is 0, as neither takes up a
    // unit slot.
    EXPECT_EQ(Tracker().GetActiveUnitsCount(Right), 0);
}

TEST_F(Tracking, CommandsTakeATickEachAndAreRecordedEvenWhenRefused) {
    // The commands queue up in the order given and run one a tick, from tick 1 to tick 6,
    // whichever side gave them.
    Start();
    Order(Left, -60);
    Order(Right, 60);
    Order(Left, -60);  // Within the cooldown.
    Order(Left, 0);    // Outside the zone.
    Tracker().SpawnCard(Left, LinkToCard("artillery"), {}, {}, true);
    // With the first flag false this squad costs nothing and is left out of the record.
    Tracker().SpawnUnit(Left, LinkToUnit("trio"), {}, {}, false, false);
    EXPECT_TRUE(Tracker().HasDeferredUnitSpawn(Right));
    EXPECT_FALSE(Tracker().HasDeferredCardSpawn(Right));
    Tick(6);

    EXPECT_EQ(log.Take("not enough slots or energy"), 1);
    EXPECT_EQ(log.Take("no such card in hand"), 1);
    // The left side pays once, 100 - 30 = 70, but has six units: three from its first order and
    // three from the free squad. Its other two orders brought nothing.
    EXPECT_EQ(std::pair(Tracker().GetEnergyAmount(Left), Tracker().GetActiveUnitsCount(Left)), std::pair(70, 6));
    EXPECT_EQ(std::pair(Tracker().GetEnergyAmount(Right), Tracker().GetActiveUnitsCount(Right)), std::pair(70, 3));
    Tracker().BreakOutOfBattle();
    std::vector<int> ticks;
    for (const DeferredSpawn& spawn : Record().deferredSpawns) ticks.push_back(spawn.tickNumber);
    // Six commands were given and five are recorded. The refused ones must stay in, so that a
    // replay carries out every command in the tick it had in the battle.
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Tracking, AnOrderGivenAfterEveryEarlierOneWasCarriedOutComesInTheNextTick) {
    Start();
    Order(Left, -60);
    Tick(3);
    ASSERT_EQ(Tracker().GetActiveUnitsCount(Left), 3);
    // The only earlier order ran in tick 1. This one must be set for tick 4, counted from the
    // clock, and not for tick 2, which is already over.
    Order(Right, 60);
    EXPECT_EQ(Tracker().GetActiveUnitsCount(Right), 0);
    Tick(1);
    EXPECT_EQ(Tracker().GetActiveUnitsCount(Right), 3);
}

TEST_F(Tracking, AnActionForAPastTickRunsAtOnceAndOneForALaterTickEndsThatTick) {
    data.playerData.winReasons = {kill_enemy_units};
    Start();
    UnitShell& last = Place(Right, "dummy", {});
    Tick(7);
    std::vector<std::string> done;
    // Tick 5 is over at tick 7, so the action runs inside this call and needs no further tick.
    Tracker().ExecuteOnTick([&] { done.push_back("late"); }, 5);
    EXPECT_THAT(done, ElementsAre("late"));

    Tracker().ExecuteOnTick([&] { done.push_back(Format("{0} {1}", Now(), End().resultType)); }, 9);
    Tick();
    // Killed after tick 8, the last enemy is removed in tick 9. The action reads Victory in that
    // same tick, so it must run after the removal and the check for a winner.
    Kill(last);
    EXPECT_THAT(done, ElementsAre("late"));
    Tick();
    EXPECT_THAT(done, ElementsAre("late", "9 Victory")) << "after the removals and the objective check";
    EXPECT_EQ(End().reason, kill_enemy_units);
}

TEST_F(Tracking, ASquadNeedsItsEnergyItsSlotsAndTheCooldownOver) {
    settings.playerUnitSpawnLimit = 3;
    settings.energyAccumulationLimit = 90;
    Start();
    ResourceTracker& resources = *Tracker().GetResourceTracker(Left);
    // The arguments are tick, energy and slots. The refusals come from tick 0, from 101 energy
    // when there are 100, and from 4 slots when the limit is 3. A refusal takes nothing, as the 95
    // left after the one success shows.
    EXPECT_FALSE(resources.TryWithdraw(0, 1, 1));
    EXPECT_FALSE(resources.TryWithdraw(1, 101, 1));
    EXPECT_FALSE(resources.TryWithdraw(1, 1, 4));
    EXPECT_TRUE(resources.TryWithdraw(1, 5, 3));
    // After a success in tick 1, tick 5 is still within the cooldown and tick 6 is past it.
    EXPECT_FALSE(resources.TryWithdraw(5, 1, 1));
    EXPECT_EQ(resources.EnergyAmount().Value1(), 95);
    // The starting 100 may exceed the limit of 90, but the next gain cuts the amount down to it:
    // 95 + 1 becomes 90, which the withdrawal below uses up. Slots are free again, because used
    // slots are counted from units and none was spawned.
    resources.AddEnergy(1);
    EXPECT_TRUE(resources.TryWithdraw(6, 90, 1));
    EXPECT_EQ(resources.EnergyAmount().Value1(), 0);
}

TEST_F(Tracking, TheDeployZoneFollowsTheVanguardAndFallsBackSlowly) {
    DefineUnit("dropped", R"({"perks": [{"linkToPerk": "airdrop", "availableTillLevel": 99}]})");
    AddState(Left, "dropped");
    AddBuilding(Left, "Humanity/wall", {-50, 0, 0});
    UnitShell& vanguard = Place(Left, "dummy", {-40, 0, 0});
    Place(Left, "dropped", {0, 0, 0});
    Place(Right, "hero", {50, 0, 0});
    Tick();
    const auto allows = [&](const char* unit, float x) {
        return Tracker().CanSpawnUnitAtPoint({x, 0, 0}, Left, LinkToUnit(unit));
    };
    // The vanguard at -40 with a padding of 5 puts the front at -35, and the deploy offset of 2
    // allows up to -33. A squad can't stand in the wall at -50. The airdrop unit may land far
    // beyond the front, up to 71, and the one placed at 0 doesn't move the front.
    EXPECT_THAT((std::array{allows("trio", -33), allows("trio", -32), allows("trio", -50), allows("dropped", 71),
                            allows("dropped", 72)}),
                ElementsAre(true, false, false, true, false));
    // Cards ignore both the wall and the front, but they too end at the edge of the field.
    EXPECT_TRUE(Tracker().CanSpawnCardAtPoint({-50, 0, 0}, Left, {}));
    EXPECT_FALSE(Tracker().CanSpawnCardAtPoint({72, 0, 0}, Left, {}));
    // The Gorlass at 50 is padded by 8 instead of 5, towards its own enemy: 50 - 8 = 42.
    EXPECT_EQ(Tracker().GetSpawnZoneIndicatorPositionX(Right), 42);

    Kill(vanguard);
    // The front falls back by one cell in every tenth tick: -36 at tick 10, and still -37 at tick
    // 29 after the step at tick 20. It would reach the origin at -60 in tick 250 and stays there.
    for (const auto& [tick, x] : {std::pair(9, -35), {10, -36}, {29, -37}, {400, -60}}) {
        Tick(tick - Now());
        EXPECT_EQ(Tracker().GetSpawnZoneIndicatorPositionX(Left), x);
    }
}

TEST_F(Tracking, ShellsAreReusedLastInFirstOutAndChangeBackToTheirSide) {
    settings.enemyUnitSpawnLimit = 1;
    Start();
    Tick();
    UnitShell& first = Place(Left, "dummy", {});
    UnitShell& second = Place(Left, "dummy", {});
    // The enemy's limit of one unit leaves room for the first convert and none for the second.
    EXPECT_TRUE(Tracker().TryConvertUnitToEnemyFaction(first));
    EXPECT_FALSE(Tracker().TryConvertUnitToEnemyFaction(second));
    Kill(first);
    Kill(second);
    Tick();
    // The first shell comes back before the second, so it was released after it. A reference kept
    // past a unit's death may thus come to stand for another unit. The reused shell is on the left
    // again, although its last unit died on the right.
    EXPECT_EQ(&Place(Left, "dummy", {}), &first);
    EXPECT_EQ(first.Faction(), Left);
    EXPECT_EQ(&Place(Left, "dummy", {}), &second);
}

TEST_F(Tracking, ASquadWithoutAPresetStandsInAGridAndStepsOutOfObstacles) {
    std::vector<Vector3> markers;
    auto& presets = *SceneObject::Create("Presets")->AddComponent<FormationPresets>();
    // No preset exists for five, so the markers fill rows of three from the corner (-1, -1). The
    // fourth starts the second row at (-1, 0) and the fifth follows at (0, 0).
    for (const auto& marker : presets.GetFormation(5).unitMarkers) markers.push_back(marker->Position());
    EXPECT_THAT(markers, ElementsAre(Vector3(-1, 0, -1), Vector3(0, 0, -1), Vector3(1, 0, -1), Vector3(-1, 0, 0),
                                     Vector3(0, 0, 0)));

    AddBuilding(Left, "Humanity/wall", {0, 0, 0}, 90);
    // Before the first tick the wall doesn't push the dummy out yet. After it, each side's unit
    // steps one cell forward, which is +1 for the left and -1 for the right.
    EXPECT_EQ(Place(Left, "dummy", {}).Cell(), Vector3Int{});
    Tick();
    EXPECT_EQ(Place(Left, "dummy", {}).Cell().x, 1);
    EXPECT_EQ(Place(Right, "dummy", {}).Cell().x, -1);
}

TEST_F(Tracking, TimedCardsArriveInTurnAndTheScreenFollowsThem) {
    UseGenerator(R"({"resourcesQueue": ["energy_small", "stasis"], "cardGenerationPeriodTicks": 600,
                     "randomResourceDrop": false})");
    Start();
    IBattleIncomeManager& income = Tracker().PlayerResourceIncomeManager();
    const auto small = content.GetByLink<Card>(LinkToCard("energy_small"));
    Tracker().BattleTimer().SetNewTime(45);
    EXPECT_EQ(income.NextCard().Value(), small);
    // A period is 600 ticks or 60 s. The progress counts down what is left of it: (60 - 45) / 60 =
    // 0.25.
    EXPECT_FLOAT_EQ(income.NextCardProgress().Value(), 0.25f);

    // Cards fall due at 60 s and 120 s. The one due at 180 s would be energy again, but that is
    // the last tick, so the energy is added just once.
    Tracker().BattleTimer().SetNewTime(200);
    EXPECT_EQ(Tracker().GetEnergyAmount(Left), 100 + small->resourceAmount) << "none falls on the last tick";
    EXPECT_THAT(Hand(), ElementsAre("stasis"));
    EXPECT_EQ(Tracker().GetEnergyAmount(Right), 100) << "there is no computer opponent";
}

TEST_F(Tracking, AMissingTimedCardIsReportedAndShowsNothing) {
    UseGenerator(R"({"resourcesQueue": ["energy_small", "no_such_card"], "cardGenerationPeriodTicks": 400,
                     "randomResourceDrop": false})");
    log.Allow("no_such_card");
    Start();
    IBattleIncomeManager& income = Tracker().PlayerResourceIncomeManager();
    const auto small = content.GetByLink<Card>(LinkToCard("energy_small"));
    int shown = 0;
    income.OnCardEnrolledAfterCooldown.Add(this, [&shown] { ++shown; });

    // The first card arrives at 40 s, and the generator then looks up the missing one. The lookup
    // fails, so the display isn't changed and no listener is called.
    Tracker().BattleTimer().SetNewTime(41);
    EXPECT_EQ(log.Take("cant get config for card: no_such_card"), 1);
    EXPECT_EQ(income.NextCard().Value(), small) << "the last card stays";
    EXPECT_EQ(shown, 0);
    // At 80 s the turn of the missing card is over. The queue starts again from its first entry,
    // which can be shown.
    Tracker().BattleTimer().SetNewTime(81);
    EXPECT_EQ(income.NextCard().Value(), small);
    EXPECT_EQ(shown, 1) << "the card after it is shown";
}

TEST_F(Tracking, SquadsEarnTheAbilityCardsThatTheRatingAllows) {
    // The number beside each card is the rating it needs. With a rating of 10 the player gets
    // war_cry, which needs exactly 10, but not rally, which needs 11.
    UseGenerator(R"({"randomAbilityDrop": false, "abilitiesPool": [["stasis", 0], ["rally", 11], ["war_cry", 10]]})");
    settings.unitSpawnsAmountForAbilityDrop = 2;
    data.playerData.totalPvpRating = 10;
    AddBuilding(Left, "keep", {-50, 0, 0});
    // Two squads earn one card, so seven give three cards and leave half the way to a fourth. The
    // enemy's squads and the player's own keep don't count, or the hand would be larger.
    for (int squad = 0; squad < 7; ++squad) {
        Place(Left, "dummy", {});
        Place(Right, "dummy", {});
    }
    EXPECT_THAT(Hand(), ElementsAre("stasis", "war_cry", "stasis"));
    EXPECT_EQ(Tracker().PlayerAbilityIncomeManager().NextCardProgress().Value(), 0.5f);
}

TEST_F(Tracking, TheOpeningHandComesAtAFixedTickWithTheGorlassesOverrides) {
    // Level 3 is the lowest at which the override applies, so the artillery card arrives as
    // stasis. The empty deck slot is skipped, and the start ability follows the deck's cards.
    AddState(Left, "hero", 3);
    data.playerData.battleDeck = {LinkToUnit("hero"), {}, {LinkToCard("artillery"), {}, LinkToCard("rally")}};
    data.playerData.startAbilities = {LinkToCard("war_cry")};
    Start();
    Tick(9);
    EXPECT_THAT(Hand(), ElementsAre());
    Tick();
    EXPECT_THAT(Hand(), ElementsAre("stasis", "rally", "war_cry"));
}

TEST_F(Tracking, ASurrenderScoresAsItsReplayDoesOneTickLater) {
    Start();
    Tick(20);
    Tracker().BreakOutOfBattle();
    const BattleEndData played = End();
    // After 20 ticks 2 of the 180 seconds are gone.
    EXPECT_EQ(played.timeLeft, 178);

    // The record is copied out before the new battle takes the place of the one it came from.
    Start(Record());
    ASSERT_TRUE(TickUntil([&] { return Tracker().BattleFinished().Value(); }));
    // The replay ends in the tick after the surrender, with 177.9 s left. Rounded up that is 178
    // again, so the two results can be equal in every field.
    EXPECT_EQ(Now(), 21);
    EXPECT_EQ(ToJson(End()), ToJson(played));
}

TEST_F(Tracking, ARecordFromOutsideIsCheckedAndOneWithoutAnEndPlaysOn) {
    // The end tick lies beyond any battle, which stands for a record without an end. It must
    // neither be refused nor stop the replay early.
    const BattleRecord sound{.battlefieldLink = data.battlefieldLink,
                             .cardGeneratorLink = data.cardGeneratorLink,
                             .endBattleTick = std::numeric_limits<int>::max()};
    std::array unsound{sound, sound, sound, sound, sound};
    unsound[0].battlefieldLink = LinkToBattlefield("lost");
    unsound[1].cardGeneratorLink = LinkToCardGenerator("lost");
    // A side read from outside may hold a number that is neither Left nor Right.
    unsound[2].deferredSpawns.emplace_back(1, Factions{3}, Vector3Int{}, Quaternion{}, true);
    // One more command than the battle has ticks to carry them out in.
    unsound[3].deferredSpawns.resize(settings.battleDurationTicks + 1, {1, Left, Vector3Int{}, Quaternion{}, true});
    for (int tower = 0; tower < 5; ++tower) AddBuilding(Right, "Humanity/gun_tower", {tower * 4, 0, 20});
    // Five towers are one more than a fort may have, so the record fails the fort limits too. The
    // sound record was copied before they were added and stays without them.
    unsound[4].enemyData = data.enemyData;
    log.Allow("there is no asset");
    for (const BattleRecord& record : unsound) {
        // Each record gets a battle of its own, so that nothing is left over from the one refused
        // before it. A refusal logs one error and leaves the tracker uninitialised.
        battle.emplace(services).tracker.InitAndRun(record, Factions::Left);
        EXPECT_EQ(log.Take("Can't replay battle"), 1);
        EXPECT_FALSE(Tracker().InitState().Value());
    }

    Start(sound);
    Tick(30);
    EXPECT_TRUE(battle->IsPlaying());
}

TEST_F(Tracking, AFortHasNoMoreBuildingsOfAKindAndABuildingNoMoreUnitsThanTheContentAllows) {
    // Puts the fort on one side of a copy of the start data. The result is the message about the
    // first limit exceeded, or an empty string when all are kept.
    const auto past = [&](const std::vector<FortBuildingData>& fort, Factions side = Right) {
        BattleStartData start = data;
        (side == Left ? start.playerData : start.enemyData).buildings = fort;
        return FindPastLimits(start).value_or("");
    };
    const auto many = [](int count, const std::string& id, const std::string& race = "frontier") {
        return std::vector(count, FortBuildingData{.linkToUnit = LinkToUnit(id), .linkToRace = LinkToRace(race)});
    };
    const auto barracks = [](size_t units) {
        return std::vector{FortBuildingData{.instanceId = "barracks_1",
                                            .linkToUnit = LinkToUnit("Humanity/barracks"),
                                            .units = std::vector(units, LinkToUnit("Humanity/rifleman"))}};
    };
    // Placed and stored buildings count together towards the limit of 4, so storing some makes no
    // room for more.
    auto placedAndStored = many(4, "Humanity/gun_tower");
    placedAndStored[0].placed = true;
    auto twoRaces = many(4, "Humanity/gun_tower");
    std::ranges::copy(many(4, "Humanity/gun_tower", "other"), std::back_inserter(twoRaces));

    EXPECT_EQ(past(placedAndStored), "");
    EXPECT_EQ(past(barracks(4)), "");
    EXPECT_EQ(past(many(999, "keep")), "") << "a kind without an upgrade is limited as the fort limits it";
    log.Allow("there is no asset");
    EXPECT_EQ(past(many(3, "lost")), "") << "the battle leaves out what the content lacks";

    EXPECT_EQ(past(many(5, "Humanity/gun_tower")),
              "the enemy's fort has more than the 4 buildings of kind 'gun_tower' that a fort may have");
    EXPECT_EQ(past(many(5, "Humanity/gun_tower"), Left),
              "the player's fort has more than the 4 buildings of kind 'gun_tower' that a fort may have");
    EXPECT_EQ(past(many(1000, "keep")),
              "the enemy's fort has more than the 999 buildings of kind 'keep' that a fort may have");
    // As a record from outside had them: 999 of each unit without an upgrade, each within the limit of its own kind.
    std::vector<FortBuildingData> crowd;
    for (const char* unit : {"Humanity/rock", "Humanity/rifleman", "Humanity/stormcaller"}) {
        EXPECT_EQ(past(many(1, unit)), Format("the enemy's fort holds '{0}', which is no building", unit));
        std::ranges::copy(many(999, unit), std::back_inserter(crowd));
    }
    // All three units are at fault here, and the message names the one that stands first in the
    // fort.
    EXPECT_EQ(past(crowd), "the enemy's fort holds 'Humanity/rock', which is no building");
    // Kinds without an upgrade, each within its limit, placed past what the battle holds.
    std::vector<FortBuildingData> posts;
    // Five kinds of 820 stay below 999 each but make 4100 together, which only the limit on all
    // placed buildings catches.
    for (int kind = 0; kind < 5; ++kind) {
        const std::string post = Format("post_{0}", kind);
        DefineUnit(post, R"({"unitType": "MachineGun"})");
        std::ranges::copy(many(820, post), std::back_inserter(posts));
    }
    for (FortBuildingData& building : posts) building.placed = true;
    EXPECT_EQ(past(posts), "the forts place 4100 buildings, more than the 4096 units that a battle holds");
    // The 4096 are shared by both forts: 2048 on each side fill the battle exactly, and one more
    // on either side is too many. The player's fort keeps its 2048 for the checks that follow.
    posts.resize(2048);
    data.playerData.buildings = posts;
    EXPECT_EQ(past(posts), "") << "both forts fill the battle";
    posts.push_back(posts.back());
    EXPECT_EQ(past(posts), "the forts place 4097 buildings, more than the 4096 units that a battle holds");
    // Four towers of each race are reported just as eight of one race are, so a limit can't be
    // doubled by mixing races.
    EXPECT_EQ(past(twoRaces), past(many(8, "Humanity/gun_tower"))) << "another race's towers are no other kind";
    EXPECT_EQ(past(barracks(5)), "the enemy's building 'barracks_1' holds 5 units, more than its 4 slots");
}

TEST_F(Tracking, EveryCannedFortKeepsToTheContentsLimits) {
    // The names are listed by hand, so a new canned fort is checked only once it is added here.
    for (const char* name : {"bastion", "camp", "citadel", "counter_heavy", "counter_light", "outpost", "starter",
                             "stronghold", "tutorial"}) {
        BattleStartData start = data;
        start.enemyData.buildings = content.GetByLink<PlayerFortData>(LinkToPlayerFortData(name))->buildings;
        EXPECT_EQ(FindPastLimits(start), std::nullopt) << name;
    }
}

TEST_F(Tracking, ARestartHandsOverARecordThatOutlivesTheTracker) {
    struct Scenario final : IScenario {
        std::function<void(BattleRecord)> replay;
        // Takes the record by value. The replay started from here replaces the tracker that made
        // the call, so a reference into that tracker would be left dangling.
        void ReplayBattle(BattleRecord record) override { replay(std::move(record)); }
        IPromise<> GoBattle(BattleStartData) override { return {}; }
        IPromise<> GoMeta() override { return {}; }
        void ReturnToMeta() override {}
        void ReturnToMetaSkipResults() override {}
    } scenario;
    scenario.replay = [&](const BattleRecord& record) { Start(record); };
    services.Install<IScenario>(scenario);

    Start({.battlefieldLink = data.battlefieldLink, .cardGeneratorLink = data.cardGeneratorLink, .endBattleTick = 50});
    Tick(30);
    Tracker().RestartReplay();
    // The clock is back from 30 to 0, and the length comes from the record's end tick, not from
    // the tick at which the replay was restarted.
    EXPECT_EQ(std::pair(Now(), Tracker().GetBattleDurationTicks()), std::pair(0, 50));
}

TEST_F(Tracking, TheBattleStopsWhenItsSceneIsClosed) {
    Place(Left, "Humanity/rifleman", {});
    // The battle isn't told to stop; it has to notice by itself that its scene is gone.
    battle->scene.root->Destroy();
    RunFor(1);
    EXPECT_FALSE(battle->IsPlaying());
}

TEST_F(Tracking, AUnitGoesForTheNearestEnemyThatItSeesAndForAGorlassUnseen) {
    DefineUnit("scout", R"({"aggroRadius": 4, "aggroTargets": "targets"})");
    // The wall hides the dummy at 2 from the scout. The one at (-4, 1) is about 4.12 away, just
    // outside the radius of 4, and the nearest unit is a friend, so nobody is left to go for.
    AddBuilding(Right, "Humanity/wall", {1, 0, 0}, 90);
    UnitShell& scout = Place(Left, "scout", {});
    Place(Right, "dummy", {2, 0, 0});
    Place(Right, "dummy", {-4, 0, 1});
    UnitShell& friendly = Place(Left, "dummy", {-1, 0, 0});
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), nullptr);
    EXPECT_FALSE(Tracker().HasUnitToAggro(scout));

    UnitShell& hero = Place(Right, "hero", {4, 0, 0});
    // The Gorlass stands behind the same wall at a distance of exactly 4, so being unseen doesn't
    // exclude it and the radius includes its edge.
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), &hero);
    EXPECT_TRUE(Tracker().HasUnitToAggro(scout));
    UnitShell& asNearButLater = Place(Right, "dummy", {-4, 0, 0});
    // Both stand 4 away, and the dummy in plain sight wins over the hidden Gorlass although it
    // came later.
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), &asNearButLater);
    // Under this effect the search turns to the unit's own side and finds the friend at distance
    // 1.
    scout.AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 9});
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), &friendly);
}

TEST_F(Tracking, AnAggroSearchReadsTheUnitsNearTheSearcherAndNoneOfAFarFort) {
    DefineUnit("scout", R"({"aggroRadius": 6, "aggroTargets": "targets"})");
    // As many as a fort may have of a kind without an upgrade, across the enemy's half of the field.
    for (int post = 0; post < 999; ++post) AddBuilding(Right, "dummy", {20 + post % 50, 0, -10 + post / 50});
    UnitShell& scout = Place(Left, "scout", {-40, 0, 0});
    UnitShell& near = Place(Right, "dummy", {-36, 0, 0});
    std::vector<UnitShell*> read;
    SpotFilter filter{.availableForAggro = true, .except = &scout};
    filter.KeepSide(Right);
    Tracker().Spots().Visit(filter, scout.Cell(), 6, [&](UnitShell* unit, Vector3Int, int) {
        read.push_back(unit);
        return true;
    });
    // Checks the units that the search reads, not just the one it picks. Reading the whole fort
    // would give the same target at a far higher cost.
    EXPECT_THAT(read, ElementsAre(&near));
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), &near);

    // At the far end of the field too, a search reads hardly more than the units within its reach along each axis.
    UnitShell& flanker = Place(Left, "scout", {70, 0, 0});
    read.clear();
    Tracker().Spots().Visit(filter, flanker.Cell(), 6, [&](UnitShell* unit, Vector3Int, int) {
        read.push_back(unit);
        return true;
    });
    // The search may read some units beyond its radius of 6, but none more than 10 cells away on
    // either axis. In this corner of the fort that makes 199 at most, out of 999.
    EXPECT_THAT(read, testing::SizeIs(testing::Lt(200)));
    EXPECT_TRUE(std::ranges::all_of(read, [&](const UnitShell* unit) {
        const Vector3Int apart = unit->Cell() - flanker.Cell();
        return std::abs(apart.x) <= 10 && std::abs(apart.z) <= 10;
    }));
}

TEST_F(Tracking, AUnitThatChangesSidesIsSoughtByItsNewEnemies) {
    DefineUnit("scout", R"({"aggroRadius": 4})");
    UnitShell& scout = Place(Left, "scout", {});
    UnitShell& turncoat = Place(Left, "dummy", {2, 0, 0});
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), nullptr);
    // Converting must also move the unit to its new side in what the search reads; otherwise the
    // scout would go on missing it.
    ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(turncoat));
    EXPECT_EQ(Tracker().GetUnitToAggro(scout), &turncoat);
}

TEST_F(Tracking, AShotPassesFriendsMayHitStraysAndStopsInAWall) {
    AddBuilding(Right, "Humanity/wall", {6, 0, 0}, 90);
    UnitShell& shooter = Place(Left, "dummy", {});
    Place(Left, "dummy", {1, 0, 0});
    UnitShell* stray = &Place(Right, "dummy", {2, 0, 0});
    UnitShell* target = &Place(Right, "dummy", {4, 0, 0});
    // Collects what one shot hits, in order. Tests vary the aimed cell, the largest number of hits
    // and the chance in percent of hitting a stray.
    const auto hits = [&](int aimX, int limit, int strayChance) {
        UnitList found;
        BattleHelper::FindTargets(shooter, *target, {aimX, 0, 0}, true, limit, strayChance, found);
        return found;
    };
    EXPECT_THAT(hits(4, 1, 0), ElementsAre(target));
    // The target is in the list twice, so users of the result have to expect duplicates. The
    // friend at 1 is in none of the lists.
    EXPECT_THAT(hits(4, 9, 100), ElementsAre(stray, target, target));
    // The shot is aimed past the target, at 9, but ends in the wall at 6, which counts as a hit.
    // With a stray chance of 0 the enemy at 2 is passed over.
    EXPECT_THAT(hits(9, 9, 0), ElementsAre(target, UnitsOf("Humanity/wall")[0]));
    // The limit counts strays as well, so the stray at 2 uses up the only hit and the target is
    // spared.
    EXPECT_THAT(hits(9, 1, 100), ElementsAre(stray));
    // Behind the shooter, far off the grid.
    EXPECT_THAT(hits(-500, 9, 100), ElementsAre(target));
}

TEST_F(Tracking, TheFallenLeaveTheListInTheirTickAndEachSideCountsTheSlotsOfItsLiving) {
    Start();
    const auto squad = [&](Factions side, int x) {
        // New units are appended to the list, so the squad is whatever follows the old end.
        // Place() returns a single unit and can't give all three.
        const size_t first = Tracker().Units().size();
        Place(side, "trio", {x, 0, 0});
        return UnitList(Tracker().Units().begin() + static_cast<ptrdiff_t>(first), Tracker().Units().end());
    };
    const UnitList left = squad(Left, -10);
    const UnitList right = squad(Right, 10);
    Place(Left, "hero", {-14, 0, 0});
    // Counts the slots anew from the whole list, as a measure for the tracker's own count.
    // Buildings and Gorlasses take no slot.
    const auto slotsOf = [&](Factions side) {
        return std::ranges::count_if(Tracker().Units(), [&](UnitShell* unit) {
            return unit->IsLiving() && unit->Faction() == side && unit->IsMovable() &&
                   unit->Stats().unitType != UnitType::Gorlass;
        });
    };
    // The empty first change checks the counts before any loss. With no other losses the slots of
    // left and right run 3 and 3, 2 and 3, 1 and 2, then 2 and 1 after the change of sides, and 1
    // and 1 when the convert dies.
    const std::function<void()> changes[] = {
        [] {},
        [&] { Kill(*left[1]); },
        [&] {
            Kill(*left[0]);
            Kill(*right[2]);
        },
        [&] { EXPECT_TRUE(Tracker().TryConvertUnitToEnemyFaction(*right[0])); },
        [&] { Kill(*right[0]); },
    };
    for (const auto& change : changes) {
        change();
        Tick(2);
        EXPECT_TRUE(std::ranges::all_of(Tracker().Units(), &UnitShell::IsLiving));
        for (const Factions side : {Left, Right})
            EXPECT_EQ(ResourceTracker::CountUsedSlots(Tracker(), side), slotsOf(side));
    }
}

TEST_F(Tracking, ReachCountsHalfTheWidthsAndAJumpEndsBesideItsTarget) {
    DefineUnit("wide", R"({"unitWidth": 2})");
    UnitShell& unit = Place(Left, "dummy", {});
    UnitShell& near = Place(Right, "wide", {4, 0, 0});
    UnitShell& far = Place(Right, "wide", {4, 0, 1});
    // Half of the width 2 is taken off the distance: 4 - 1 = 3 is within reach, while the unit one
    // row aside is about 4.12 away and 3.12 is not.
    EXPECT_TRUE(BattleHelper::CloseEnoughToAttackAndCanSee(unit, near, 3));
    EXPECT_FALSE(BattleHelper::CloseEnoughToAttackAndCanSee(unit, far, 3));
    // Nothing stands between the two, so it is the effect alone that hides the unit.
    near.AddEffectFromAbility({.type = EffectOverTimeType::VisibilityMask, .value = 1, .duration = 9});
    EXPECT_FALSE(BattleHelper::CanSee(unit, near));

    // The target's centre is at 4 and its near edge at 3, and the jump ends one cell before that
    // edge, at 2. A jump limited to 1 falls short at 1, and with a last argument of 0 the unit
    // stays where it is.
    EXPECT_EQ(BattleHelper::FindLandingPosition(unit, near, 9, 1, 1).x, 2);
    EXPECT_EQ(BattleHelper::FindLandingPosition(unit, near, 1, 1, 1).x, 1);
    EXPECT_EQ(BattleHelper::FindLandingPosition(unit, near, 9, 1, 0).x, 0);
}

}  // namespace
}  // namespace Vorlen::Testing
