#include "battle/support/SampleBattles.h"
#include "engine/backend/support/Shots.h"
#include "presentation/support/WatchedBattleTest.h"

namespace Vorlen::Testing {
namespace {

class BattleShots : public WatchedBattleTest {
protected:
    BattleShots() { ShowLand("Meadow"); }

    /// Only the last moments need frames short enough to look right.
    void PlayFor(double seconds) {
        for (; seconds > 1; seconds -= 0.1) RunFrame(0.1);
        RunFor(seconds);
    }

    float FrontLine() {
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
    LookAt({FrontLine(), 0, 0});
    TakeShot(window, "battle-end");
    EXPECT_EQ(Tracker().GetBattleTotalData().endData.resultType, BattleResultType::Victory);
}

TEST_F(BattleShots, EveryWeapon) {
    const std::vector<std::string> armies[] = {
        {"rifleman_veteran", "tank", "flamer", "stormcaller", "sniper", "brute", "howitzer", "sapper"},
        {"shieldbearer", "jumper", "buggy", "rifleman", "warden", "shade", "beguiler", "medic"},
    };
    ChooseSample([](LooseContent& content) { return Duel(SampleArmy(content, 0), SampleArmy(content, 0), 1); });
    for (int index = 0; index < 8; ++index) {
        Place(Left, armies[0][index], {-8 - index % 2 * 4, 0, index * 4 - 13});
        Place(Right, armies[1][index], {8 + index % 2 * 4, 0, index * 4 - 13});
    }
    for (int moment = 1; moment <= 4; ++moment) {
        RunFor(1.37);
        TakeShot(window, Format("battle-weapons-{0}", moment));
    }
}

TEST_F(BattleShots, EveryAbility) {
    Start();
    int index = 0;
    for (const char* card : {"acid_cloud", "corrosion", "repair_field", "smoke_screen", "artillery", "rally",
                             "airstrike", "stasis", "war_cry"}) {
        const Vector3Int cell{index % 5 * 14 - 28, 0, index < 5 ? 10 : -6};
        Tracker().SpawnCard(Left, LinkToCard(card), cell.ToVector3(), {}, false);
        ++index;
    }
    RunFor(1.4);
    TakeShot(window, "battle-abilities-1");
    RunFor(0.85);
    TakeShot(window, "battle-abilities-2");
}

}  // namespace
}  // namespace Vorlen::Testing
