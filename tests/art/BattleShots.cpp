/*
 * Plays battles on one land and takes pictures at chosen moments, so that units, weapons and
 * abilities can be looked at in action. One test plays a whole attack and also checks that it is
 * won, while the others place units or cards directly and wait for the effects to show. Times and
 * places matter here, as a picture taken a little earlier or later may miss a short effect.
 */
#include "battle/support/SampleBattles.h"
#include "engine/backend/support/Shots.h"
#include "presentation/View/Effects/ChainEffect.h"
#include "presentation/support/WatchedBattleTest.h"

namespace Vorlen::Testing {
namespace {

class BattleShots : public WatchedBattleTest {
protected:
    BattleShots() { ShowLand("Meadow"); }

    /// Only the last moments need frames short enough to look right.
    void PlayFor(double seconds) {
        // Covers all but about the last second in frames of 0.1 and leaves the rest to RunFor: 5
        // seconds take some forty long frames and then the short ones.
        for (; seconds > 1; seconds -= 0.1) RunFrame(0.1);
        RunFor(seconds);
    }

    float FrontLine() {
        // Without any unit on the left the result stays at the lowest integer, far below the 22
        // that the attack test waits for, so that wait then ends with the battle.
        int front = std::numeric_limits<int>::min();
        for (const Battle::UnitShell* unit : Tracker().Units()) {
            if (unit->Faction() == Left) front = std::max(front, unit->Cell().x);
        }
        return static_cast<float>(front);
    }

    Window window{"Battle", 1920, 1080, Window::Kind::Offscreen};
};

TEST_F(BattleShots, AnAttackOnAFortFromStartToEnd) {
    ChooseSample([](LooseContent& content) { return AttackOn(content, "bastion", SampleArmy(content, 2), 1); });
    Start();
    PlayFor(5);
    LookAt({-46, 0, 0});
    TakeShot(window, "battle-start");

    while (battle->IsPlaying() && FrontLine() < 22) RunFrame(0.1);
    PlayFor(2);
    LookAt({FrontLine(), 0, 0});
    TakeShot(window, "battle-middle");

    while (battle->IsPlaying()) RunFrame(0.1);
    RunFor(0.3);
    LookAt({50, 0, 0});
    TakeShot(window, "battle-end");
    // Checked last, so the pictures exist even when the attack is lost.
    EXPECT_EQ(Tracker().GetBattleTotalData().endData.resultType, BattleResultType::Victory);
}

TEST_F(BattleShots, EveryWeapon) {
    const std::vector<std::string> armies[] = {
        {"Humanity/rifleman_veteran", "Humanity/tank", "Humanity/flamer", "Humanity/stormcaller", "Humanity/sniper",
         "Humanity/brute", "Humanity/howitzer", "Humanity/sapper"},
        {"Humanity/shieldbearer", "Humanity/jumper", "Humanity/buggy", "Humanity/rifleman", "Humanity/warden",
         "Humanity/shade", "Humanity/beguiler", "Humanity/medic"},
    };
    // Heroes give the troops a goal; with no cards, nobody else joins in.
    data.playerData.battleDeck.gorlass = data.enemyData.battleDeck.gorlass = LinkToUnit("Humanity/warden");
    data.playerData.winReasons = data.enemyData.winReasons = {BattleObjectives::kill_enemy_gorlass};
    for (int index = 0; index < 8; ++index) {
        // Sets out pairs of opponents, 4 cells apart in depth, with every other pair further back:
        // index 3 puts the left unit at (-12, 0, -1) and the right one at (12, 0, -1).
        Place(Left, armies[0][index], {-8 - index % 2 * 4, 0, index * 4 - 13});
        Place(Right, armies[1][index], {8 + index % 2 * 4, 0, index * 4 - 13});
    }
    for (int moment = 1; moment <= 4; ++moment) {
        // The four pictures fall at about 0.87, 1.74, 2.61 and 3.48 seconds, which catches weapons
        // of different rhythm.
        RunFor(0.87);
        TakeShot(window, Format("battle-weapons-{0}", moment));
    }
}

TEST_F(BattleShots, ChainLightning) {
    Place(Right, "Humanity/arc_tower", {6, 0, 0});
    for (const int z : {-3, 3}) Place(Left, "Humanity/shieldbearer", {-4, 0, z});
    // An assertion, because a picture without the lightning would be useless; the short run after
    // it lets the effect develop.
    ASSERT_TRUE(RunUntil([&] { return world.FindComponent<Presentation::ChainEffect>(); }));
    RunFor(0.45);
    TakeShot(window, "battle-lightning");
}

TEST_F(BattleShots, EveryAbility) {
    Start();
    int index = 0;
    for (const char* card : {"acid_cloud", "corrosion", "repair_field", "smoke_screen", "artillery", "rally",
                             "airstrike", "stasis", "war_cry"}) {
        // Goes straight to the tracker, past hand and deck. The cards form a grid of three columns
        // 18 apart and rows 12 apart: index 4, the artillery, lands at (0, 0, 2).
        Tracker().SpawnCard(Left, LinkToCard(card), Vector3(index % 3 * 18 - 18, 0, 14 - index / 3 * 12), {}, false);
        ++index;
    }
    RunFor(1.4);
    TakeShot(window, "battle-abilities-1");
    // The second picture shows the same cards 2.25 seconds after they were played, when quick
    // effects have given way to slow ones.
    RunFor(0.85);
    TakeShot(window, "battle-abilities-2");
}

}  // namespace
}  // namespace Vorlen::Testing
