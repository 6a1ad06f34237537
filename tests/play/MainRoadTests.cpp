#include <gmock/gmock.h>
#include <csignal>
#include <cstdio>

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/render/Screen.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {
namespace {

using MainRoad = GameTest;

TEST_F(MainRoad, ALadderBattleIsWonAndValidatedAndWhatItBroughtOutlastsARestart) {
    StartGame();
    const TemporaryFolder home;
    Program validator("vorlen-validator", home.Path(), server->Url(),
                      {"-ServerAddress", "127.0.0.1", "-ServerPort", ToText(server->ValidatorAddress().serverPort),
                       "-LoginKey", Files::Read(server.options.dataFolder / "login-key")});
    validator.WaitForLine("Waiting for battles");

    for (const char* button : {"MainMenu/Arena", "ArenaWindow/FindOpponent", "EnemySelection/Opponent#0/Fight",
                               "empty_ability_slot_0", "ability_selection_slot_0", "BattlePrepare/Fight"}) {
        driver.Tap(button);
    }
    BattlePlayer player(driver);
    player.AwaitHud();
    Play(4);
    const Vector2 field = Screen::Size() * Vector2(0.4f, 0.5f);
    driver.Drag(driver.Reach("UnitCards/Humanity/rifleman"), field);
    Play(1);
    driver.Tap("UnitCards/Humanity/buggy");
    driver.TapAt(field);
    Play(1);
    driver.Drag(driver.Reach("Abilities/artillery"), field);
    driver.Tap("BattleHudBattle/Pause");
    driver.Press(Key::Back);

    const BattleTotalData battle = player.PlayToEnd();
    std::string played;
    for (const DeferredSpawn& spawn : battle.battleRecord.deferredSpawns) {
        if (spawn.faction == Factions::Left)
            played += spawn.linkToUnit.LinkedObjectId() + spawn.linkToCard.LinkedObjectId() + " ";
    }
    EXPECT_THAT(played, testing::StartsWith("Humanity/rifleman Humanity/buggy artillery "));
    ASSERT_EQ(battle.endData.resultType, BattleResultType::Victory);
    EXPECT_EQ(validator.WaitForLine(""), "Accepted");

    driver.Tap("ArenaWindow/Slot#0/Action");
    Settle();
    clock.Advance(3600);
    driver.WaitUntil([&] { return driver.TextOf("ArenaWindow/Slot#0/Action") == "Open"; }, "the chest");
    driver.Tap("ArenaWindow/Slot#0/Action");
    driver.Tap("OpenLootBox/Collect");
    for (Settle(); TopWindow() != "MainMenu"; Settle()) driver.Press(Key::Back);

    for (const char* button : {"MainMenu/Army", "UpgradeHub/Humanity/rifleman", "About/LevelUp", "LevelPanel/Buy"})
        driver.Tap(button);
    Settle();

    const auto progress = [] {
        IProfileManager& profile = Services::ProfileManager();
        return std::tuple(profile.PvPSummary().Value().userRating.total,
                          profile.GetResource(LinkToResource("Resource1")).Value(),
                          profile.Units().GetUnitStateForLink(LinkToUnit("Humanity/rifleman")).level);
    };
    const auto before = progress();
    EXPECT_THAT(before, testing::FieldsAre(testing::Gt(0), testing::_, 1));
    Services::RestartApplication();
    Play(0.1);
    EnterMainMenu();
    EXPECT_EQ(progress(), before);
}

/// A display that nobody sees, for as long as this lives.
class VirtualDisplay {
protected:
    VirtualDisplay() {
        int number = 0;
        if (!output || std::fscanf(output, "%d %d", &process, &number) != 2)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", Format(":{0}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        kill(process, SIGTERM);
        pclose(output);
    }

private:
    FILE* output = popen("echo $$; exec timeout 900 Xvfb -displayfd 1 -noreset -screen 0 1280x720x24", "r");
    int process = 0;
};

class RealWindow : private VirtualDisplay, public GameTest {
protected:
    RealWindow() : GameTest(Window::Kind::OnScreen) {}

    /// With the display's own mouse. The clock stands still until the window has heard of it.
    void Click(std::string_view path, std::string_view opens) {
        const Vector2 point = driver.Reach(path);
        const std::string command =
            Format("xdotool mousemove {0:0} {1:0} click 1", point.x, Screen::Size().y - point.y);
        ASSERT_EQ(std::system(command.c_str()), 0);
        WaitForNetwork([&] {
            window.ReadEvents();
            return TopWindow() == opens;
        });
    }
};

TEST_F(RealWindow, TheMouseLeadsFromTheMenuToThePreparation) {
    StartGame();
    Click("MainMenu/Arena", "ArenaWindow");
    Click("ArenaWindow/FindOpponent", "EnemySelection");
    Click("EnemySelection/Opponent#0/Fight", "BattlePrepare");
}

}  // namespace
}  // namespace Vorlen::Testing
