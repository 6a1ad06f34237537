/*
 * Plays the long way through the game, from a ladder battle over its chest and a promotion to a
 * restart, and then tries what only a real window on a display can show. The first part taps the
 * scene through the driver, while a validator in a process of its own judges the battle. The
 * others send mouse and keys through a virtual display, so their input arrives from outside the
 * program: they must keep reading window events until the effect shows, and only then play on or
 * compare.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/canvas/Widgets/InputField.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/VirtualDisplay.h"

namespace Vorlen::Testing {
namespace {

using Protobuf::Client::Profile;

/// A player whose riflemen are one level short of their promotion, with the gold for both steps.
class MainRoad : public GameTest {
protected:
    // Must be in place before the game starts, since it applies to new players. Both loops only
    // change entries that the profile already has and add none. From level 8, one purchase leads
    // to level 9 and the next to the promotion.
    MainRoad() {
        server.options.onNewPlayer = [](Profile& profile) {
            for (auto& item : *profile.mutable_items()) {
                if (item.config_id() == "Resource1") item.set_count(6'000);
            }
            for (auto& unit : *profile.mutable_units()) {
                if (unit.config_id() != "Humanity/rifleman") continue;
                unit.set_level(8);
                unit.set_cards(50);
            }
        };
    }

    /// Takes whatever the game hands out on the way, as a player would.
    void BackToTheMenu() {
        // Settles before every look at the top window, so that one still opening or closing is not
        // taken for the answer. Each round deals with a single window, and the loop ends only with
        // the main menu on top, however many rewards lie over it.
        for (Settle(); TopWindow() != "MainMenu"; Settle()) {
            const std::string top = TopWindow();
            if (top == "NewLevelWindow") {
                driver.Tap("NewLevelWindow/Continue");
            } else if (top == "OpenLootBox") {
                driver.Tap("OpenLootBox/Collect");
            } else if (top == "UnitPresentation") {
                driver.Tap("UnitPresentation/Continue");
            } else {
                // Any other window is left with the back key, one per round.
                driver.Press(Key::Back);
            }
        }
    }
};

TEST_F(MainRoad, ALadderBattleIsWonAndValidatedAndWhatItBroughtOutlastsARestart) {
    StartGame();
    const TemporaryFolder home;
    Program validator("vorlen-validator", home.Path(), server->Url(),
                      {"-ServerAddress", "127.0.0.1", "-ServerPort", ToText(server->ValidatorAddress().serverPort),
                       "-LoginKey", Files::Read(server.options.dataFolder / "login-key")});
    // The battle needs a validator that is ready for it, so nothing is tapped before this line
    // appears.
    validator.WaitForLine("Waiting for battles");

    for (const char* button : {"MainMenu/Arena", "ArenaWindow/FindOpponent", "EnemySelection/Opponent#0/Fight",
                               "empty_ability_slot_0", "ability_selection_slot_0", "BattlePrepare/Fight"}) {
        driver.Tap(button);
    }
    BattlePlayer player(driver);
    player.AwaitHud();
    Play(4);
    // On a screen of 1280 by 720 this is the point (512, 360), left of the middle, on the side of
    // the player's own faction.
    const Vector2 field = Screen::Size() * Vector2(0.4f, 0.5f);
    driver.Drag(driver.Reach("UnitCards/Humanity/rifleman"), field);
    Play(1);
    // The rifleman was dragged to the field; this card is tapped first and the field after it, so
    // both ways of playing a card are used.
    driver.Tap("UnitCards/Humanity/buggy");
    driver.TapAt(field);
    Play(1);
    driver.Drag(driver.Reach("Abilities/artillery"), field);
    // The pause window is opened and closed again in mid-battle, and the battle has to go on from
    // there.
    driver.Tap("BattleHudBattle/Pause");
    driver.Press(Key::Back);

    const BattleTotalData battle = player.Fight();
    driver.Find("BattleResults/Score");
    // The stars light up over time, so they are counted after three seconds.
    Play(3);
    EXPECT_EQ(BattlePlayer::LitStars(), battle.endData.starsCount);
    EXPECT_GT(battle.endData.starsCount, 0);
    EXPECT_TRUE(std::ranges::any_of(driver.Find("BattleResults/Drops").Children(), &SceneObject::ActiveSelf));
    player.CloseResults();
    Settle();
    EXPECT_EQ(TopWindow(), "ArenaWindow");
    std::string played;
    // Joining both ids gives one word for each spawn: a unit's from one link, an ability's from
    // the other. Spawns of the opponent are left out.
    for (const DeferredSpawn& spawn : battle.battleRecord.deferredSpawns) {
        if (spawn.faction == Factions::Left)
            played += spawn.linkToUnit.LinkedObjectId() + spawn.linkToCard.LinkedObjectId() + " ";
    }
    // Only the beginning is compared, because more may be played during the rest of the fight. The
    // three moves made by hand must come first and in this order.
    EXPECT_THAT(played, testing::StartsWith("Humanity/rifleman Humanity/buggy artillery "));
    // Stops the test here on any other result, as the steps below need the chest that the victory
    // brings.
    ASSERT_EQ(battle.endData.resultType, BattleResultType::Victory);
    EXPECT_EQ(validator.WaitForLine(""), "Accepted");

    driver.Tap("ArenaWindow/Slot#0/Action");
    Settle();
    // The first tap on the slot sets the chest going. Moving the clock on by an hour saves the
    // wait, and the button's text tells when the game has noticed.
    clock.Advance(3600);
    driver.WaitUntil([&] { return driver.TextOf("ArenaWindow/Slot#0/Action") == "Open"; }, "the chest");
    driver.Tap("ArenaWindow/Slot#0/Action");
    driver.Tap("OpenLootBox/Collect");
    BackToTheMenu();

    for (const char* button : {"MainMenu/Army", "UpgradeHub/Humanity/rifleman", "About/LevelUp", "LevelPanel/Buy"})
        driver.Tap(button);
    // The promotion is offered only after the level has been bought, so the panel has to be gone
    // before the next tap.
    driver.WaitUntilGone("LevelPanel");
    driver.Tap("About/Promote");
    driver.Tap("TierPanel/Buy");
    driver.Tap("UnitPresentation/Continue");
    Settle();
    EXPECT_EQ(driver.TextOf("UnitUpgrade/UnitName"), "Veterans");
    BackToTheMenu();
    // The new level may be announced only after the menu is reached. Waiting for it here keeps its
    // window from turning up later, and the menu is then cleared once more.
    driver.WaitUntil([] { return TopWindow() == "NewLevelWindow"; }, "the experience to bring a new level");
    BackToTheMenu();

    // Asks for the profile anew at each call, so that the second reading comes from the services
    // as they are after the restart.
    const auto progress = [] {
        IProfileManager& profile = Services::ProfileManager();
        std::vector<std::string> units;
        for (const UnitState& unit : profile.Units().GetAvailableUnits())
            units.push_back(Format("{0} {1}", unit.linkToUnit.LinkedObjectId(), unit.level));
        return std::tuple(profile.PvPSummary().Value().userRating.total, profile.PlayerLevel().Value(),
                          profile.GetResource(LinkToResource("Resource1")).Value(),
                          profile.LootBoxes().GetLootBoxSlotsInUse().size(), units);
    };
    const auto before = progress();
    // The zero is the number of chest slots in use, as the only chest has been opened. The space
    // at the end of the last pattern matters: without it, "Humanity/rifleman_veteran 1" would
    // match too.
    EXPECT_THAT(
        before,
        testing::FieldsAre(testing::Gt(0), testing::Gt(1), testing::_, 0,
                           testing::AllOf(testing::Contains("Humanity/rifleman_veteran 1"),
                                          testing::Not(testing::Contains(testing::StartsWith("Humanity/rifleman "))))));
    Services::RestartApplication();
    // Lets the restart take hold before the way to the menu is taken again.
    Play(0.1);
    EnterMainMenu();
    EXPECT_EQ(progress(), before);
}

/// Shows the windows of this process on a display of its own.
struct OnAVirtualDisplay {
    // The display has to be running before its name can be put into the environment, and both
    // variables must be set before a window is made.
    explicit OnAVirtualDisplay(glm::ivec2 size = {1280, 720}) : display(size) {
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    VirtualDisplay display;
};

// The order of the bases matters: the display is constructed first, so the window of GameTest
// opens on it, and it is destroyed last, after that window.
class RealWindow : protected OnAVirtualDisplay, public GameTest {
protected:
    RealWindow() : GameTest(Window::Kind::OnScreen) {}

    /// With the display's own mouse. The clock stands still until the window has heard of it.
    void Click(std::string_view path, std::string_view opens) {
        display.Click(driver.Reach(path));
        WaitForNetwork([&] {
            window.ReadEvents();
            return TopWindow() == opens;
        });
    }
};

TEST_F(RealWindow, TheNameFieldKeepsKeysThatComeTogetherAndOnlyOkConfirmsIt) {
    StartGame();
    Services::MetaUI().ShowPlayerProfile(Services::ProfileManager().PlayerInfo().Value().id);
    Click("PlayerProfile/ChangeName", "EnterName");
    display.Click(driver.Reach("EnterName/Name"));
    // Keys go to the field only once it has taken the focus, so none are sent before the game asks
    // for text.
    WaitForNetwork([&] {
        window.ReadEvents();
        return Input::Current().WantsText();
    });
    window.ReadEvents();
    // The game reads none of these until they are all there, as when a slow frame meets quick fingers.
    display.Press("End");
    // From the end of the text, twenty strokes clear a name of up to twenty characters, so that
    // only what is typed next remains.
    display.Press("BackSpace", 20);
    display.Type("Tester");
    // Return comes between "Tester" and "s" on purpose: if it confirmed the name or ended the
    // typing, the last letter would be missing from the field.
    display.Press("Return");
    display.Type("s");
    WaitForNetwork([&] {
        window.ReadEvents();
        return driver.Get<InputField>("EnterName/Name").GetText() == "Testers";
    });
    Settle();
    EXPECT_EQ(TopWindow(), "EnterName") << "Enter gives no answer";
    display.Click(driver.Reach("EnterName/Ok"));
    WaitForNetwork([&] {
        window.ReadEvents();
        return Services::ProfileManager().PlayerInfo().Value().displayName == "Testers";
    });
    // The new name may come a frame before the answer that closes the window.
    Settle();
    EXPECT_EQ(TopWindow(), "PlayerProfile");
}

/// Puts an opener of web pages and mail in front of the desktop's own, which answers as the real one does when it has
/// nothing to open an address with, but only once told to.
class OpenerThatFindsNothing {
public:
    OpenerThatFindsNothing() : path(getenv("PATH")) {
        // The script leaves a file named "asked" as a sign that it was started, then sleeps in
        // steps of 0.01 seconds until a file named "answer" exists, and fails with code 3.
        Files::Replace(folder / "xdg-open", Format("#!/bin/sh\ntouch '{0}/asked'\nuntil [ -e '{0}/answer' ]; do sleep "
                                                   "0.01; done\nexit 3\n",
                                                   folder.Path()));
        // A newly written file may not be run, and the search along PATH needs one that may.
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        // The folder stands first, so its script is found before the desktop's own. The old path
        // stays behind it, since the script itself needs touch and sleep.
        setenv("PATH", Format("{0}:{1}", folder.Path(), path).c_str(), 1);
    }
    // A test that stops early would leave the script waiting, so the answer is given here as well,
    // while the folder still exists. The former PATH is put back for the tests that follow in this
    // process.
    ~OpenerThatFindsNothing() {
        Answer();
        setenv("PATH", path.c_str(), 1);
    }

    bool WasAsked() const { return std::filesystem::exists(folder / "asked"); }
    void Answer() const { Files::Replace(folder / "answer", ""); }

private:
    TemporaryFolder folder;
    std::string path;
};

TEST_F(RealWindow, AMailThatCannotBeWrittenShowsItsAddressWhileTheGameGoesOn) {
    StartGame();
    // Made before the click, because the program is looked up along PATH when the mail is asked
    // for.
    const OpenerThatFindsNothing opener;
    Services::CommonUI().ShowPauseWindow();
    display.Click(driver.Reach("PauseWindow/Feedback"));
    WaitForNetwork([&] {
        window.ReadEvents();
        return opener.WasAsked();
    });
    // The script is still waiting at this point, so half a second of play shows that the game does
    // not stand still for it.
    Play(0.5);
    EXPECT_EQ(TopWindow(), "PauseWindow");
    opener.Answer();
    WaitForNetwork([&] {
        window.ReadEvents();
        return TopWindow() == "Message";
    });
    Shoot("Message");
    EXPECT_EQ(driver.TextOf("Message/Words"),
              "This computer has no program that opens feedback@example.com. Open it elsewhere, by hand.");
    Click("Message/Ok", "PauseWindow");
}

class SmallDisplay : protected OnAVirtualDisplay, public GameTest {
protected:
    SmallDisplay() : OnAVirtualDisplay({1024, 768}), GameTest(Window::Kind::OnScreen) {}
};

TEST_F(SmallDisplay, TheWindowFitsTheDisplayAndKeepsItsSize) {
    window.ReadEvents();
    const Vector2 fitted = Screen::Size();
    // At the full width of 1024, the shape of 16 to 9 gives a height of 576, which also fits the
    // display.
    EXPECT_LE(fitted.x, 1024);
    EXPECT_NEAR(fitted.x / fitted.y, 16.0f / 9, 0.01f);
    // F11 is no key of the game's. The back key after it shows that both have been read.
    display.Press("F11");
    display.Press("Escape");
    WaitForNetwork([&] {
        window.ReadEvents();
        return Input::Current().WasPressed(Key::Back);
    });
    // A change of size would reach the window as an event too, so the events are read once more
    // before the sizes are compared.
    window.ReadEvents();
    EXPECT_EQ(Screen::Size(), fitted);
}

TEST_F(RealWindow, TheMouseLeadsFromTheMenuToThePreparation) {
    StartGame();
    // Each click waits for the window it opens, so the next one finds its button there.
    Click("MainMenu/Arena", "ArenaWindow");
    Click("ArenaWindow/FindOpponent", "EnemySelection");
    Click("EnemySelection/Opponent#0/Fight", "BattlePrepare");
}

}  // namespace
}  // namespace Vorlen::Testing
