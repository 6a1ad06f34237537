/*
 * Checks the main menu against a running server: what it shows of the player's progress, how it
 * follows changes, and where its buttons lead. Tests either change the profile on the server and
 * wait for the screen to follow, or prepare the new player before the game starts. Driver calls
 * act on the scene as a player would, and frames must be played between an action and the check of
 * its effect.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileDailyBattles.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "engine/canvas/CanvasGroup.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "ui/Windows/Daily/SelectDailyBattle.h"

namespace Vorlen::Testing {

namespace {

using MainMenu = GameTest;
using MainMenuShots = GameTest;
using Protobuf::Client::Profile;
using testing::Contains;

TEST_F(MainMenuShots, ItShowsThePlayersProgressAndFollowsIt) {
    StartGame();
    // The rest of the test runs at the last size, 1280 by 720.
    for (const auto& [width, height] : {std::pair(1024, 768), {1680, 720}, {1280, 720}}) {
        window.Resize(width, height);
        Shoot("MainMenu");
    }
    EXPECT_THAT(driver.TextsOf("MainMenu/Campaign"), Contains("Chapter 1"));
    const uint64_t refresh = Services::ProfileManager().DailyBattles().GetRefreshTime();
    EXPECT_EQ(driver.TextOf("DailyBattles/Timer"),
              UI::SelectDailyBattle::GetTimeLeftString(Services::ServerAPIClient().ServerTime().Value()));
    // The function takes the present time and looks up the refresh time itself: 61 seconds before
    // it leave one minute and one second, and at the very moment nothing is left.
    EXPECT_EQ(UI::SelectDailyBattle::GetTimeLeftString(refresh - 61), "1m 1s");
    EXPECT_EQ(UI::SelectDailyBattle::GetTimeLeftString(refresh), "") << "the battles are due";
    EXPECT_FALSE(Driver::TryFind("Arena/Timer"));

    // The change is made on the server and reaches the screen some frames later, so the label is
    // waited for and not read at once.
    server->EditProfile(
        [](Profile& profile) { profile.mutable_user_pvp_summary()->mutable_user_rating()->set_total(320); });
    driver.WaitUntil([this] { return driver.TextOf("Arena/Rating") == "320"; });
    driver.Tap("Arena/Rating");
    Shoot("PvpRatingTooltip");
    EXPECT_THAT(driver.TextsOf("PvpRatingTooltip"), Contains(driver.TextOf("Arena/LeagueInfo")));
    // The tooltip lies over the menu without counting as a window of its own.
    EXPECT_EQ(TopWindow(), "MainMenu");

    // New experience slides in over the header's own, and covers none of the tiles.
    server->EditProfile(
        [](Profile& profile) { profile.mutable_level_info()->set_exp(profile.level_info().exp() + 1); });
    driver.WaitUntil([] { return Driver::TryFind("Experience/Slide"); }, "the experience to show");
    Play(0.5);
    EXPECT_GE(RectTransform::Of(driver.Find("Experience/Slide")).ScreenRect().y,
              RectTransform::Of(driver.Find("MainMenu/Header")).ScreenRect().y);

    // Left while it shows in a window that closes, it stays quiet when the next window hides it.
    driver.Tap("MainMenu/Arena");
    driver.Tap("ArenaWindow/Rating");
    driver.Press(Key::Back);
    driver.Tap("MainMenu/Inbox");
    Settle();
    EXPECT_EQ(TopWindow(), "InboxWindow");
}

TEST_F(MainMenu, TheRatingTooltipIsMadeAgainOnceTheWindowThatHeldItIsGone) {
    StartGame();
    driver.Tap("Arena/Rating");
    Play(0.3);
    // The handle notices when its object is destroyed, which a plain pointer could not tell, and
    // turns false in the check after the battle.
    const Handle<SceneObject> first(&driver.Find("PvpRatingTooltip"));

    // A battle ends the windows of the meta game, and the tooltip under the main menu with them.
    Services::MetaUI().ShowBattleSelectWindow();
    Settle();
    driver.Tap("SelectChallenge/Challenge#1");
    driver.Tap("SelectChallenge/Fight");
    BattlePlayer player(driver);
    player.Surrender();
    player.CloseResults();
    driver.Find("SelectChallenge");
    EXPECT_FALSE(first);
    Services::MetaUI().ShowMainMenu();
    Settle();

    driver.Tap("Arena/Rating");
    Play(0.3);
    // The new tooltip has to hang under the menu that is there now, and 0.3 seconds after the tap
    // it must already be visible, if only in part.
    EXPECT_EQ(driver.Find("PvpRatingTooltip").Parent(), &driver.Find("MainMenu"));
    EXPECT_GT(driver.Get<CanvasGroup>("PvpRatingTooltip").Alpha(), 0);
    EXPECT_THAT(driver.TextsOf("PvpRatingTooltip"), Contains(driver.TextOf("Arena/LeagueInfo")));
}

TEST_F(MainMenu, UnfinishedWaysSaySoAndTheBackKeyNeverClosesIt) {
    StartGame();
    // The names are copied into std::string because two character pointers cannot be joined with a
    // plus sign.
    for (const std::string name : {"Clans", "News", "Offers", "Achievements", "Races", "Events"}) {
        driver.Tap("MainMenu/" + name);
        Play(0.3);
        EXPECT_THAT(driver.TextsOf("MainMenu"), Contains("Coming soon")) << name;
        EXPECT_EQ(TopWindow(), "MainMenu") << name;
    }
    for (int press = 0; press < 2; ++press) {
        driver.Press(Key::Back);
        Settle();
    }
    EXPECT_EQ(TopWindow(), "MainMenu");
}

TEST_F(MainMenu, TheChestTimerMovesOnToTheNextChestAndThenHides) {
    // This must be set before the game starts, since it shapes the player at creation. The unlock
    // times are absolute: with a present time of 1000, slot 0 is due at 1030 and slot 2 at 1050.
    // Slot 1 gets no chest and so has to show as empty.
    server.options.onNewPlayer = [now = static_cast<uint64_t>(clock.Utc())](Profile& profile) {
        for (const auto& [index, seconds] : {std::pair(0, 30), std::pair(2, 50)}) {
            auto& slot = *profile.add_loot_box_slot();
            slot.set_slot_index(index);
            slot.set_config_id("wooden_chest");
            slot.set_unlock_time(now + seconds);
        }
    };
    StartGame();
    EXPECT_TRUE(Driver::TryFind("Slots/Slot#1/Empty") && Driver::TryFind("Slots/Slot#2/Chest"));
    EXPECT_FALSE(Driver::TryFind("Slots/Ready"));

    // The first chest is due 30 seconds in, and the timer can only move on to the next one after
    // that.
    driver.Find("Slots/Slot#0/Ready");
    // The next chest is 20 seconds behind, less the moment that the first took to show itself ready.
    EXPECT_THAT(driver.TextOf("Arena/Timer"), testing::MatchesRegex("(1[0-9]|20) sec"));
    // No chest is left to wait for after the second, so the timer goes away.
    driver.WaitUntilGone("Arena/Timer");
    EXPECT_TRUE(Driver::TryFind("Slots/Slot#2/Ready"));
}

}  // namespace

}  // namespace Vorlen::Testing
