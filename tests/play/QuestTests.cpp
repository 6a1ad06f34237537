/*
 * Plays through the daily rewards, the quests window and the daily battles, checking that a reward
 * is paid once and that the windows show the new state. A test shapes the profile on the test
 * server, through onNewPlayer before the start or EditProfile after it; after an edit it waits
 * until the client has the change before it opens a window. Balances are read from the client's
 * profile before and after a claim, so the checks hold whatever the player began with. The weekday
 * checks rest on the clock that starts on a Friday.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/Slider.h"
#include "engine/input/Input.h"
#include "net/Protobuf/client.pb.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/SideColours.h"
#include "ui/Windows/Daily/DailyRewardElements.h"

namespace Vorlen::Testing {

namespace {

using Protobuf::Client::Profile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The tests' clock starts on a Friday.
class QuestShots : public GameTest {
protected:
    static uint32_t Gold() { return Services::ProfileManager().GetResource(LinkToResource("Resource1")).Value(); }
    static uint32_t Gems() { return Services::ProfileManager().GetResource(LinkToResource("Resource2")).Value(); }

    /// Sets the first task of each.
    void SetProgress(const std::map<std::string, uint32_t>& progress) {
        server->EditProfile([&](Profile& profile) {
            for (auto& quest : *profile.mutable_quests()) {
                if (progress.contains(quest.config_id())) quest.set_tasks(0, progress.at(quest.config_id()));
            }
        });
        // One quest stands for the whole edit, the one whose id sorts first in the map. The map
        // must not be empty, and that quest's count has to differ from the one the client already
        // has, or the wait ends before the edit arrives. After mission_chests at 1, for instance,
        // the next call sets it to 2.
        const auto& [id, count] = *progress.begin();
        IProfileQuests& quests = Services::ProfileManager().Quests();
        WaitForNetwork([&, link = LinkToQuest(id), wanted = count] {
            return quests.GetQuestData(link).taskProgressList.front() == wanted;
        });
    }

    void Claim(const std::string& row) {
        driver.Tap(row + "/Claim");
        Settle();
    }

    float BarOf(std::string_view path) { return driver.Get<Slider>(path).Value(); }
};

TEST_F(QuestShots, TheDailyRewardIsClaimedOnceHoweverOftenItIsTapped) {
    server.options.onNewPlayer = [](Profile& profile) { profile.mutable_daily_rewards()->set_claim_counter(2); };
    StartGame();
    server->EditProfile([](Profile& profile) { profile.mutable_daily_rewards()->add_claimed_week_days(3); });
    WaitForNetwork([] { return !Services::ProfileManager().DailyRewardsInfo().claimedWeekDays.empty(); });
    Services::MetaUI().ShowDailyRewards();
    Shoot("DailyRewards");
    EXPECT_FALSE(Driver::TryFind("DailyRewards/Back"));
    // Two claims are behind the player, so today's is the third; it meets the requirement of 3,
    // the second milestone, which has index 1. Friday is day 5, which makes the unclaimed day 4 a
    // past one.
    for (const char* shown : {"Day#3/Claimed", "Day#4/Past", "Day#5/Today", "Day#6/Big", "Milestone#1/Today"}) {
        EXPECT_TRUE(Driver::TryFind(std::string("DailyRewards/") + shown)) << shown;
    }

    int claims = 0;
    Services::ServerAPIClient().OnMessageSendAttempt.Add(
        this, [&](const std::string& request) { claims += request.find("DAILY_REWARDS") != std::string::npos; });
    const uint32_t gems = Gems();
    // The position is read once, so the second tap lands on the same point even if the button has
    // gone or been disabled by then.
    const Vector2 claim = driver.Reach("DailyRewards/Claim");
    driver.TapAt(claim);
    driver.TapAt(claim);
    driver.WaitUntilGone("DailyRewards");
    Play(1);
    EXPECT_EQ(claims, 1);
    EXPECT_GE(Gems(), gems + 20) << "the third claim brings its own reward";

    Services::MetaUI().ShowDailyRewards();
    Shoot("DailyRewardsClaimed");
    EXPECT_TRUE(Driver::TryFind("DailyRewards/Day#5/Claimed"));
    EXPECT_FALSE(Driver::TryFind("DailyRewards/Claim"));

    // The requirements are 1, 3, 5, 7, 10 on the first page and 14, 18, 22, 26, 30 on the second.
    for (const auto& [claimsSoFar, firstTile, bar] :
         {std::tuple(0u, "Day 1", 0.0f), {3, "Day 1", 0.375f}, {21, "Day 14", 0.5f}, {40, "Day 14", 0.0f}}) {
        // The bar stands at the next claim, with the five requirements a quarter apart. After 3
        // claims the fourth lies halfway between 3 and 5, so 1.5 of 4 steps give 0.375; after 21
        // the next is 22, two steps along, which gives 0.5. Past the last requirement, with 40,
        // the second page stays and the bar is empty.
        driver.Get<UI::DailyRewardsCumulativePanel>("Milestones").Setup({.claimCounter = claimsSoFar}, true);
        EXPECT_EQ(driver.TextOf("Milestones/Milestone"), firstTile) << claimsSoFar;
        EXPECT_FLOAT_EQ(BarOf("Milestones/Progress"), bar) << claimsSoFar;
    }
    driver.Tap("DailyRewards/Back");
    driver.WaitUntilGone("DailyRewards");
}

TEST_F(QuestShots, TheDailyRewardAtTheStartGoesOnceTheServerHasGivenItAndOpensNoChest) {
    server.options.onNewPlayer = [](Profile& profile) { profile.mutable_daily_rewards()->set_claim_counter(4); };
    Launch();
    AgreeToTheTermsAtTheLogin();
    // A refused claim leaves the window for another try.
    driver.Find("DailyRewards/Claim");
    Settle();
    // The refusal falls on whichever request comes next, so the window has to settle first and the
    // tap has to follow directly.
    server->RefuseNextRequest();
    driver.Tap("DailyRewards/Claim");
    driver.WaitUntil([this] { return driver.Get<Button>("DailyRewards/Claim").Interactable(); }, "the refusal");
    EXPECT_EQ(TopWindow(), "DailyRewards");
    EXPECT_TRUE(Services::ProfileManager().DailyRewardsInfo().canClaim);

    // The fifth claim brings a chest besides the day's reward, and the window only redraws itself for it.
    driver.Tap("DailyRewards/Claim");
    driver.WaitUntil([] { return TopWindow() != "DailyRewards"; }, "the fifth claim");
    // Presentations of new units may follow in any number, none included, so each is dismissed
    // after the windows have settled, until another window is on top.
    for (Settle(); TopWindow() == "UnitPresentation"; Settle()) driver.Tap("UnitPresentation/Continue");
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_FALSE(Driver::TryFind("OpenLootBox"));
    EXPECT_FALSE(Services::ProfileManager().DailyRewardsInfo().canClaim);
}

TEST_F(QuestShots, ClaimedMissionsFillTheBarTowardsTheChest) {
    StartGame();
    SetProgress({{"mission_arena", 2}, {"mission_campaign", 2}, {"mission_chests", 1}});
    Services::MetaUI().ShowQuestsWindow();
    const uint32_t gold = Gold();
    Claim("DailyMission_WinLadderBattle");
    EXPECT_GT(Gold(), gold);
    EXPECT_THAT(driver.TextsOf("Summary/Progress"), ElementsAre("1", "/5"));
    EXPECT_EQ(BarOf("Summary/Progress"), 0) << "the chest has yet to land";
    Play(2);
    // One of five missions is 0.2. The count in the text changes with the claim, the bar only
    // after the time played here.
    EXPECT_FLOAT_EQ(BarOf("Summary/Progress"), 0.2f);
    EXPECT_EQ(driver.Find("Daily/Missions/Items").Children().back()->Name(), "DailyMission_WinLadderBattle");
    EXPECT_FALSE(Driver::TryFind("DailyMission_OpenLootBox/Go"));
    Shoot("QuestsWindow");

    driver.Tap("Summary/Chest");
    Settle();
    EXPECT_THAT(driver.TextsOf("Tooltip"), Contains(HasSubstr("every mission")));

    // The campaign mission was already complete from the first call; these three bring the other
    // rows to a claim, and with the one claimed above that makes five.
    SetProgress({{"mission_chests", 2}, {"mission_daily_battle", 1}, {"mission_storage", 1}});
    for (const char* type : {"WinCampaignBattle", "WinDailyBattle", "OpenLootBox", "ClaimDuplicates"}) {
        Claim(std::string("DailyMission_") + type);
    }
    driver.Tap("Summary/ClaimChest");
    driver.Find("OpenLootBox");
}

TEST_F(QuestShots, QuestsAreOrderedByProgressAndAchievementsMoveOnToTheirNextStep) {
    StartGame();
    SetProgress({{"customer", 1}, {"victor_1", 3}, {"victor_2", 3}});
    Services::MetaUI().ShowQuestsWindow();
    driver.Tap("QuestsWindow/Tabs/Tab#1");
    Shoot("QuestsWindowGeneral");
    EXPECT_EQ(driver.TextOf("General/Task"), "Buy something in the shop");
    EXPECT_THAT(driver.TextsOf("General"), Contains("Raise the Warden to level 2")) << "levels are shown from 1";
    Claim("General/Task");
    EXPECT_THAT(driver.TextsOf("General"), Not(Contains("Buy something in the shop")));

    driver.Tap("QuestsWindow/Tabs/Tab#2");
    Shoot("QuestsWindowAchievements");
    EXPECT_EQ(driver.TextOf("Achievement"), "Victor I");
    const uint32_t gems = Gems();
    Claim("Achievement");
    EXPECT_EQ(Gems(), gems + 10);
    // The claim also opens a chest over the quests window, which has to be collected before the
    // next step can be checked.
    driver.Tap("OpenLootBox/Collect");
    Settle();
    EXPECT_THAT(driver.TextsOf("QuestsWindow/Achievements"), Contains("Victor II")) << "it keeps its tab";
}

TEST_F(QuestShots, TheLastDifficultyIsRememberedAsFarAsTheNextBattleHasOne) {
    StartGame();
    const auto open = [this](const char* id) {
        Services::MetaUI().ShowSelectDailyBattleDifficulty(
            Services::ProfileManager().Quests().GetQuestData(LinkToQuest(id)));
        Settle();
    };
    open("border_patrol");
    driver.Tap("Difficulties/Difficulty#2");
    driver.Press(Key::Back);
    // Another battle opens with the choice made for the first, so what is remembered belongs to no
    // single battle.
    open("gem_convoy");
    EXPECT_TRUE(Driver::TryFind("Difficulties/Difficulty#2/Selected"));
    driver.Press(Key::Back);

    log.Allow("Challenges");
    open("mission_daily_battle");  // It has one task, and no challenge.
    // The remembered index 2 has no match where there is a single task, so the selection falls
    // back to index 0.
    EXPECT_TRUE(Driver::TryFind("Difficulties/Difficulty#0/Selected"));
}

TEST_F(QuestShots, AMissionLeadsToADailyBattleWhoseRewardIsThenClaimed) {
    StartGame();
    Services::MetaUI().ShowQuestsWindow();
    driver.Tap("DailyMission_WinDailyBattle/Go");
    Shoot("SelectDailyBattle");
    EXPECT_EQ(driver.TextOf("Battles/Battle#0/Days"), "Every day");
    EXPECT_EQ(driver.TextOf("Battles/Battle#1/Days"), "Mon, Wed, Fri");
    EXPECT_FALSE(driver.Get<Button>("Battles/Battle#2").Interactable());

    driver.Tap("Battles/Battle#0");
    driver.Tap("Difficulties/Difficulty#2");
    Shoot("SelectDailyBattleDifficulty");
    EXPECT_EQ(driver.TextOf("Briefing/Drop"), "1000");
    // Each difficulty shows the enemy's defences, in the enemy's colour.
    for (const char* difficulty : {"Difficulty#0", "Difficulty#1", "Difficulty#2"})
        EXPECT_EQ(SideOf(*driver.Get<Image>(Format("Difficulties/{0}/Emblem", difficulty)).GetSprite()), "red")
            << difficulty;
    driver.Tap("Difficulties/Difficulty#0");
    driver.Tap("Briefing/Fight");
    driver.Tap("BattlePrepare/Fight");
    // This is an ASSERT because without a victory there is nothing to claim, and the steps below
    // would fail for that reason alone.
    ASSERT_EQ(BattlePlayer(driver).PlayToEnd().endData.resultType, BattleResultType::Victory);

    driver.Tap("Difficulties/Difficulty#1");
    EXPECT_FALSE(Driver::TryFind("Briefing/Claim"));
    driver.Tap("Difficulties/Difficulty#0");
    // Read after the battle, so that whatever it earned is not counted; a second payment would
    // show as 500 instead of 250.
    const uint32_t gold = Gold();
    // A triple click claims once, and its last clicks press nothing that takes the claim's place.
    const Vector2 claim = driver.Reach("Briefing/Claim");
    for (int click = 0; click < 3; ++click) driver.TapAt(claim);
    Settle();
    EXPECT_EQ(Gold(), gold + 250);
    EXPECT_EQ(TopWindow(), "SelectDailyBattleDifficulty");
    EXPECT_LT(driver.Get<CanvasGroup>("Briefing/Drops").Alpha(), 1);
    Shoot("SelectDailyBattleDifficultyFinished");
    driver.Tap("Briefing/Fight");
    driver.Reach("BattlePrepare/Fight");
    driver.Press(Key::Back);
    driver.Reach("Briefing/Fight");

    driver.Press(Key::Back);
    driver.Find("Battles/Battle#0/Completed");
    Settle();
    // The same victory also completes the mission that led here, so its row offers Claim where it
    // had Go.
    Services::MetaUI().ShowQuestsWindow();
    driver.Reach("DailyMission_WinDailyBattle/Claim");
}

}  // namespace

}  // namespace Vorlen::Testing
