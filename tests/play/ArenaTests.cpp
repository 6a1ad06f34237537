/*
 * Plays the arena, its chests, the trophy road and the challenges through the interface, and
 * checks what the screen shows against the rating and the gold in the profile. Where a test needs
 * a certain rating or experience, it sets it in a hook before the game starts or by an edit on the
 * running server. Amounts of gold are checked as differences, so the starting sum does not matter.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/LootBox.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/input/Input.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/SideColours.h"
#include "ui/Windows/Arena/LadderPVP.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::Testing {

namespace {

using Protobuf::Client::Profile;
using testing::Contains;

class ArenaShots : public GameTest {
protected:
    static uint32_t Gold() { return Services::ProfileManager().GetResource(LinkToResource("Resource1")).Value(); }

    static void SetRating(Profile& profile, int64_t value) {
        auto& rating = *profile.mutable_user_pvp_summary()->mutable_user_rating();
        rating.set_total(value);
        rating.set_attack(value);
        rating.set_max(value);
    }

    // The value is captured by copy, since the hook stays in server.options after this method has
    // returned.
    void StartWithRating(int64_t value) {
        server.options.onNewPlayer = [value](Profile& profile) { SetRating(profile, value); };
        StartGame();
    }

    void CollectChest() {
        driver.Tap("OpenLootBox/Collect");
        driver.WaitUntilGone("OpenLootBox");
        // A chest may bring units, each with a presentation of its own on top. The loop settles
        // before every look at the top window, and taps nothing if there is no presentation.
        for (Settle(); TopWindow() == "UnitPresentation"; Settle()) driver.Tap("UnitPresentation/Continue");
    }
};

TEST_F(ArenaShots, TheLadderMarksThePlayerAloneAndFadesAway) {
    StartWithRating(700);
    driver.Tap("MainMenu/Arena");
    Shoot("ArenaWindow");
    EXPECT_EQ(driver.TextOf("ArenaWindow/Division"), "Gold League");
    EXPECT_EQ(driver.TextOf("ArenaWindow/NextLeague"), "/900");

    driver.Tap("ArenaWindow/OpenLadder");
    Play(1);
    Shoot("LadderPVP");
    // Screen y grows upwards, so this compares the top edge of the button with the bottom edge of
    // the header.
    const Rect close = RectTransform::Of(driver.Find("Ladder/Close")).ScreenRect();
    EXPECT_LE(close.Max().y, RectTransform::Of(driver.Find("ArenaWindow/Header")).ScreenRect().y)
        << "the close button keeps clear of the counters in the header";
    // The player's mark is in the third standing. Indices start at zero, so Own#1 would be a
    // second mark.
    EXPECT_TRUE(Driver::TryFind("Ladder/Standing#2/Own"));
    EXPECT_FALSE(Driver::TryFind("Ladder/Own#1"));
    // Taken while the ladder is open: once it has closed, the path no longer finds it, but the
    // object lives on and is shown again below.
    auto& ladder = driver.Get<UI::LadderPVP>("ArenaWindow/Ladder");
    driver.Tap("Ladder/Close");
    driver.WaitUntilGone("ArenaWindow/Ladder");

    // Frames far shorter than usual leave it nearly transparent for a while, and it must go on opening.
    ladder.Show();
    for (int frame = 0; frame < 3; ++frame) RunFrame(0.001);
    EXPECT_TRUE(Driver::TryFind("ArenaWindow/Ladder"));
    Play(0.5);
    EXPECT_EQ(driver.Get<CanvasGroup>("ArenaWindow/Ladder").Alpha(), 1);
    EXPECT_TRUE(Driver::TryFind("Ladder/Standing#2/Own")) << "asked for anew";

    driver.Press(Key::Back);
    driver.WaitUntilGone("ArenaWindow/Ladder");
    EXPECT_EQ(TopWindow(), "ArenaWindow") << "the back key closes what is in front";
    driver.Press(Key::Back);
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");
}

TEST_F(ArenaShots, OpponentsAreReplacedForAPrice) {
    StartGame();
    driver.Tap("MainMenu/Arena");
    driver.Tap("ArenaWindow/FindOpponent");
    Shoot("EnemySelection");
    EXPECT_TRUE(Driver::TryFind("Opponents/Opponent#2"));
    const auto sideOf = [this](std::string_view path) { return SideOf(*driver.Get<Image>(path).GetSprite()); };
    EXPECT_EQ(sideOf("EnemySelection/Player/Portrait/Avatar"), "blue");
    for (const char* opponent : {"Opponent", "Opponent#1", "Opponent#2"})
        EXPECT_EQ(sideOf(Format("Opponents/{0}/Banner/Avatar", opponent)), "red") << opponent;

    const uint32_t gold = Gold();
    driver.Tap("EnemySelection/Refresh");
    Settle();
    EXPECT_EQ(Gold(), gold - 25);
    EXPECT_TRUE(Driver::TryFind("Opponents/Opponent#2"));
    driver.Tap("EnemySelection/Home");
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");
}

TEST_F(ArenaShots, OpponentsAreAskedForAgainAfterARefusal) {
    StartGame();
    Settle();
    // The refusal falls on whatever request comes next, so the requests of the start have to
    // settle first.
    server->RefuseNextRequest();
    Services::MetaUI().ShowEnemySelection();
    driver.Find("EnemySelection/Nobody");
    EXPECT_EQ(log.Take("Can't get enemies from server!"), 1);
    EXPECT_FALSE(Driver::TryFind("EnemySelection/Loading"));
    driver.Tap("EnemySelection/Refresh");
    driver.Find("Opponents/Opponent#2");
}

TEST_F(ArenaShots, ANewLevelOpensItsChestAndListsWhatWasInIt) {
    // One point short of the next level, so that the edit to 60 brings level 2 while the client is
    // running.
    server.options.onNewPlayer = [](Profile& profile) { profile.mutable_level_info()->set_exp(59); };
    StartGame();
    const uint32_t gold = Gold();
    server->EditProfile([](Profile& profile) { profile.mutable_level_info()->set_exp(60); });
    driver.Find("NewLevelWindow");
    Shoot("NewLevelWindow");
    EXPECT_EQ(driver.TextOf("NewLevelWindow/Medal"), "2");
    driver.Tap("NewLevelWindow/Continue");
    driver.Find("OpenLootBox/Rewards");
    Settle();
    // Summed while the chest is open, as the rewards go with its window. If two of them showed 100
    // and 50 gold, the balance would have to grow by 150.
    uint32_t shownGold = 0;
    for (const UI::LootBoxReward* reward : world.FindComponents<UI::LootBoxReward>()) {
        const std::optional<Drop>& drop = reward->GetDrop();
        if (drop && drop->linkToResource == LinkToResource("Resource1")) shownGold += drop->quantity;
    }
    CollectChest();
    EXPECT_EQ(Gold(), gold + shownGold) << "the level brings the gold that its chest shows, and no more";
    driver.Find("NewLevelWindow/Reward");
    Shoot("NewLevelWindowRewards");
    driver.Tap("NewLevelWindow/Continue");
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");

    bool closed = false;
    // Opened directly to watch its promise, which must stay pending until the window is left. The
    // back key has to resolve it too, or the opener would wait for ever.
    Services::MetaUI().ShowNewLevelWindow({}, 3, LinkToLootBox("silver_chest")).Done(this, [&] { closed = true; });
    Settle();
    EXPECT_FALSE(closed);
    driver.Press(Key::Back);
    driver.WaitUntil([&] { return closed; }, "the back key to answer the opener");
}

TEST_F(ArenaShots, TheSeasonsChestIsThatOfTheLeagueInWhichItEnded) {
    StartWithRating(700);
    server->EditProfile([](Profile& profile) { profile.mutable_user_pvp_summary()->set_reward_available(true); });
    Services::MetaUI().ShowSeasonResult();
    // The shapes are 4:3, 7:3 and 16:9 in turn, and the rest of the test runs at the last size.
    for (const auto& [width, height] : {std::pair(1024, 768), {1680, 720}, {1280, 720}}) {
        window.Resize(width, height);
        Shoot("SeasonResult");
    }
    // The chest goes by the league: a rating of 700 is in the Gold League, which gives the royal
    // one, shown closed until it is opened.
    EXPECT_EQ(driver.Get<Image>("SeasonResult/Chest").GetSprite(),
              Services::BundlesManager().GetByLink<LootBox>(LinkToLootBox("royal_chest"))->lootBoxClosedImage);
    const uint32_t gold = Gold();
    driver.Tap("SeasonResult/Continue");
    CollectChest();
    driver.Find("SeasonResult/Reward");
    Shoot("SeasonResultRewards");
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(driver.TextOf("SeasonResult/League"), "Gold League") << "although the rating has been cut since";
    driver.Tap("SeasonResult/Continue");
    Settle();
    EXPECT_EQ(TopWindow(), "MainMenu");
}

TEST_F(ArenaShots, ATrophyIsClaimedOnceItsRatingIsReached) {
    StartWithRating(75);
    Shoot("TrophyRoadWidget");
    EXPECT_THAT(driver.TextsOf("MainMenu/TrophyRoad"), Contains("75/100"));
    driver.Tap("MainMenu/TrophyRoad");
    Shoot("TrophyRoadWindow");
    // The strict comparisons let rectangles touch: one from 0 to 10 and one from 10 to 20 do not
    // overlap.
    const auto overlap = [](SceneObject& one, SceneObject& other) {
        const Rect a = RectTransform::Of(one).ScreenRect();
        const Rect b = RectTransform::Of(other).ScreenRect();
        return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
    };
    // Each visible stem is held against the cards of all milestones, not just its own, since a
    // line may reach into a neighbour. League is left out because the stem itself is part of it.
    for (SceneObject* league : driver.Find("Road/Milestones").Children()) {
        SceneObject& stem = *league->Find("Content/League/Stem");
        if (!stem.ActiveInHierarchy()) continue;
        for (SceneObject* milestone : driver.Find("Road/Milestones").Children()) {
            for (SceneObject* card : milestone->Find("Content")->Children()) {
                if (card->Name() != "League" && card->ActiveInHierarchy()) {
                    EXPECT_FALSE(overlap(stem, *card)) << "a league's line crosses the card " << card->Name();
                }
            }
        }
    }
    // At a rating of 75 two rewards can be claimed, Claim and Claim#1. Taking the first leaves
    // one, which then answers to Claim alone.
    EXPECT_TRUE(Driver::TryFind("Road/Claim#1"));
    EXPECT_FALSE(Driver::TryFind("Road/Claim#2"));

    const uint32_t gold = Gold();
    driver.Tap("Road/Claim");
    Settle();
    EXPECT_EQ(Gold(), gold + 250);
    EXPECT_FALSE(Driver::TryFind("Road/Claim#1"));

    driver.Tap("Road/Hint");
    Settle();
    EXPECT_THAT(driver.TextsOf("Tooltip"), Contains("Reach a rating of 200 to get this."));
}

TEST_F(ArenaShots, AChallengeStartsAtOnceAndIsStillSelectedAfterwards) {
    StartGame();
    Services::MetaUI().ShowBattleSelectWindow();
    Settle();
    EXPECT_FALSE(Driver::TryFind("SelectChallenge/Selected"));
    driver.Tap("SelectChallenge/Challenge#1");
    Shoot("SelectChallenge");
    driver.Tap("SelectChallenge/Fight");

    BattlePlayer player(driver);
    // Giving up is enough to get back to the selection, where the second challenge must still be
    // marked although a battle came between.
    player.Surrender();
    player.CloseResults();
    EXPECT_EQ(driver.TextOf("SelectChallenge/Selected"), "Over the Wall");
}

}  // namespace

}  // namespace Vorlen::Testing
