/*
 * Plays through the inbox against a development server: letters, defence logs, replays, revenges
 * and announcements. Messages are added by editing the profile on the server and waiting until the
 * client counts them as unread, while announcements are raised directly on the client's events.
 * Replays and revenges leave the inbox for a battle and come back to it or to the fort, so the
 * tests wait for windows and game modes between taps. Blue stands for the player and red for the
 * opponent throughout, whichever of them attacked.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileInbox.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "engine/base/Serialisation.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "engine/input/Input.h"
#include "net/Protobuf/client.pb.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/SideColours.h"
#include "ui/Windows/Portraits/UnitStateIcon.h"

namespace Vorlen::Testing {

namespace {

using Protobuf::Client::Profile;
using BattleLog = Protobuf::Client::PostMessage::BattleLog;
using testing::Contains;
using testing::HasSubstr;

// In seconds, like the server time it is added to.
constexpr uint64_t Day = 86400;
// Looks like markup but must appear letter for letter wherever a message or a name is shown.
constexpr const char* MarkedUp = "<b>Big</b> <link=x><lt>";

/// A new player has a welcome mail and one defence log.
class InboxShots : public GameTest {
protected:
    static uint64_t Now() { return Services::ServerAPIClient().ServerTime().Value(); }
    static int Unread() { return Services::ProfileManager().Inbox().GetAllUnreadMessagesCount(InboxSection::None); }

    // The count is read before the edit, and the wait ends only when it has grown, so the edit
    // must add at least one unread message.
    void Deliver(const DevServer::ProfileEdit& edit) {
        const int before = Unread();
        server->EditProfile(edit);
        WaitForNetwork([&] { return Unread() > before; });
    }

    static BattleLog& AddLog(Profile& profile, uint64_t time, const std::string& attacker) {
        BattleLog& log = *profile.add_post_messages()->mutable_battle_log();
        // The new message is already counted here, so the ids differ from one another: after the
        // two messages of a new player the first log gets 1003. The returned reference points into
        // the profile, which lets a caller fill in further fields.
        log.set_id(1000 + profile.post_messages_size());
        log.set_timestamp(time);
        log.mutable_attacker()->set_nickname(attacker);
        return log;
    }

    /// The download runs in real time, which the manual clock must not outrun.
    void Replay(const std::string& row) {
        driver.Tap(row + "/Replay");
        // Each poll runs a frame of zero length, so the game handles the answer without its time
        // moving on. Any other window on top ends the wait, be it the replay or a message that
        // there is none.
        WaitForNetwork([this] {
            RunFrame(0);
            return TopWindow() != "InboxWindow";
        });
    }

    // Pictures carry their side in the sprite itself, medals in the colour they are tinted with,
    // hence two helpers.
    static std::string_view SideOfPicture(const SceneObject& picture) {
        return SideOf(*picture.GetComponent<Image>()->GetSprite());
    }
    static std::string_view SideOfMedal(const SceneObject& owner) {
        return SideOf(owner.Find("Medal")->GetComponent<Image>()->GetColor());
    }
    /// The sides of the pictures and medals of a row's army.
    std::vector<std::string_view> SidesOfArmy(const std::string& row) {
        // Holds two entries for each unit, picture then medal, so a check for more than two
        // entries asks for at least two units.
        std::vector<std::string_view> sides;
        for (const UI::UnitStateIcon* unit : driver.Find(row + "/Army").GetComponentsInChildren<UI::UnitStateIcon>()) {
            sides.push_back(SideOfPicture(*unit->GetObject().Find("Picture")));
            sides.push_back(SideOfMedal(unit->GetObject()));
        }
        return sides;
    }

    void RestartFromTheResults() {
        const SceneObject& button = driver.Find("BattleResults/Restart");
        Settle();
        // The button is tapped only at its full size, after its growing has ended.
        driver.WaitUntil([&button] { return button.LocalScale().x == 1; }, "the button to grow");
        driver.Tap("BattleResults/Restart");
    }

    BattlePlayer player{driver};
};

TEST_F(InboxShots, ItOpensOnWhatIsUnreadAndMailIsReadOneByOne) {
    StartGame();
    Services::MetaUI().ShowInboxWindow();
    Shoot("InboxWindowDefences");
    EXPECT_EQ(driver.TextOf("Defences/Enemy/Name"), "Old Bramble");
    EXPECT_EQ(SideOfPicture(driver.Find("Defences/Player/Frame/Avatar")), "blue");
    EXPECT_EQ(SideOfMedal(driver.Find("Defences/Player/Frame")), "blue");
    EXPECT_EQ(SideOfPicture(driver.Find("Defences/Enemy/Frame/Avatar")), "red");
    EXPECT_EQ(SideOfMedal(driver.Find("Defences/Enemy/Frame")), "red");
    EXPECT_THAT(SidesOfArmy("Defences"), testing::AllOf(testing::SizeIs(testing::Gt(2)), testing::Each("red")))
        << "the attacker's";
    // A copy of an icon last drawn in red, as a set grows from its first element, still knows the player's colour.
    const SceneObject& red = driver.Find("Defences/Army").GetComponentsInChildren<UI::UnitStateIcon>()[0]->GetObject();
    SceneObject& copy = *red.Clone(red.Parent());
    copy.GetComponent<UI::UnitStateIcon>()->Init(UnitState(LinkToUnit("Humanity/tank"), 1, 0));
    EXPECT_EQ(SideOfMedal(copy), "blue");
    EXPECT_EQ(SideOfPicture(*copy.Find("Picture")), "blue");
    copy.Destroy();
    // Of the two messages a new player has, the defence log counts as read once its tab was shown.
    // The welcome mail is left, and so the next opening lands on the letters.
    EXPECT_EQ(Unread(), 1);
    driver.Tap("InboxWindow/Tabs/Tab#0");
    driver.Find("Attacks/Empty");
    Shoot("InboxWindowEmpty");
    driver.Tap("InboxWindow/Back");
    Settle();

    Services::MetaUI().ShowInboxWindow();
    Shoot("InboxWindow");
    auto& gold = Services::ProfileManager().GetResource(LinkToResource("Resource1"));
    // A copy of the amount, while gold itself is a reference that is read again after the letter's
    // 500 have been collected.
    const uint32_t before = gold.Value();
    driver.Tap("Letters/Letter");
    driver.Tap("OpenLootBox/Skip");
    driver.Tap("OpenLootBox/Collect");
    driver.Reach("Letters/Letter");
    EXPECT_EQ(gold.Value(), before + 500);
    EXPECT_FALSE(Driver::TryFind("Letters/Unread"));

    // The template takes its header and its page from the two arguments in this order. With no
    // loot box attached, tapping this letter just marks it as read and the inbox stays on top.
    Deliver([now = Now()](Profile& profile) {
        auto& mail = *profile.add_post_messages()->mutable_mail();
        mail.set_id(1000);
        mail.set_timestamp(now);
        mail.set_template_id("notice");
        mail.add_arguments("Own header");
        mail.add_arguments(MarkedUp);
    });
    EXPECT_THAT(driver.TextsOf("Mail/Page"), testing::ElementsAre("Own header", MarkedUp));
    driver.Tap("Letters/Letter");
    Settle();
    EXPECT_EQ(TopWindow(), "InboxWindow");
    EXPECT_FALSE(Driver::TryFind("Letters/Unread"));
    EXPECT_EQ(Unread(), 0);
}

TEST_F(InboxShots, LogsShowWhatTheServerSentAndSurviveBadReplays) {
    LoopbackHttpServer replays;
    // A well-formed record on a battlefield that does not exist: the download works and the replay
    // fails only afterwards.
    replays.Serve("/nowhere.json", {ToJson(BattleRecord{.battlefieldLink = LinkToBattlefield("nowhere")}).Compact()});
    StartGame();
    Deliver([&, now = Now()](Profile& profile) {
        // The rows run from newest to oldest, not in the order added here: now + 1 becomes Log#0,
        // now becomes Log#1, and the log with 30 s left becomes Log#3. A revenge is open for one
        // day, so that log is 86370 s old.
        for (uint64_t age = 2; age < 10; ++age) AddLog(profile, now - age * Day, Format("Raider {0}", age));
        AddLog(profile, now - Day + 30, "Nearly gone");
        AddLog(profile, now, MarkedUp).set_replay_url(replays.Url("/nowhere.json"));
        BattleLog& held = AddLog(profile, now + 1, "Beaten");
        held.set_victory(true);
        held.set_rating_delta(12);
        held.set_revenge_state(BattleLog::DENIED_AS_YOUR_VICTORY);
    });
    Services::MetaUI().ShowInboxWindow();
    Shoot("InboxWindowLogs");
    EXPECT_THAT(driver.TextsOf("Defences/Log#0"), testing::IsSupersetOf({"Victory", "+12", "Fort held"}));
    // This log was given no replay address, unlike the one below it.
    EXPECT_FALSE(driver.Get<Button>("Defences/Log#0/Replay").Interactable());
    EXPECT_EQ(driver.TextOf("Defences/Log#1/Enemy/Name"), MarkedUp);

    EXPECT_TRUE(driver.Get<Button>("Defences/Log#3/Revenge").Interactable());
    Play(32);  // Its expiry is 30 s away, on a copy of the server's clock that may trail it by a second.
    EXPECT_EQ(driver.TextOf("Defences/Log#3/Revenge"), "Too late");
    EXPECT_FALSE(driver.Get<Button>("Defences/Log#3/Revenge").Interactable());

    log.Allow("nowhere");
    Replay("Defences/Log#1");
    driver.Reach("Message/Ok");
    EXPECT_EQ(driver.TextOf("Message/Title"), "No replay");
    driver.Tap("Message/Ok");
    EXPECT_EQ(Services::CurrentGameMode(), GameMode::Meta);

    // Scrolls to the oldest log. Eleven logs were added to the one a new player has, yet no sixth
    // row may exist, so rows that leave the view have to be filled anew.
    driver.Get<ScrollRect>("Defences").SetVerticalNormalizedPosition(0);
    Settle();
    EXPECT_THAT(driver.TextsOf("Defences"), Contains("Raider 9"));
    EXPECT_FALSE(Driver::TryFind("Defences/Log#5")) << "the rows are used again";
}

TEST_F(InboxShots, ADefenceIsReplayedWithItsRecordedResultAndAvenged) {
    StartGame();
    Services::MetaUI().ShowInboxWindow();
    Replay("Defences/Log");
    // The end data of the first, undisturbed showing is the measure for the later ones, which must
    // match it however the replay was paused, moved or restarted.
    const BattleEndData watched = player.Fight().endData;
    EXPECT_EQ(watched.reason, BattleObjectives::destroy_enemy_hq);

    // The share runs from 0 at the left end to 1 at the right: on a track from x = 100 that is 400
    // wide, 0.5 taps at 300.
    const auto seek = [this](float share) {
        driver.Reach("PlayStop");
        const Rect track = RectTransform::Of(driver.Find("Seek/Track")).ScreenRect();
        driver.TapAt({track.x + track.width * share, track.Center().y});
    };
    RestartFromTheResults();
    seek(0.5f);
    driver.Tap("PlayStop");
    // The replay is stopped at this point, so the tick must be the same after half a second of
    // play. The second tap on PlayStop lets it run on.
    const int pausedAt = Services::BattleTracker().CurrentTimerTick();
    Play(0.5);
    EXPECT_EQ(Services::BattleTracker().CurrentTimerTick(), pausedAt);
    driver.Tap("PlayStop");
    EXPECT_EQ(ToJson(player.Fight().endData), ToJson(watched));
    RestartFromTheResults();
    seek(0.3f);
    driver.Tap("BattleHudReplay/Restart");
    // The old HUD has to be gone first, or the seek would tap the track of the replay that is
    // being left.
    driver.WaitUntilGone("BattleHudReplay");
    seek(1);
    // PlayToEnd also leaves the results, which brings the inbox back for the taps that follow;
    // Fight stops at the results, where a restart is still possible.
    EXPECT_EQ(ToJson(player.PlayToEnd().endData), ToJson(watched));

    driver.Tap("InboxWindow/Tabs/Tab#1");
    driver.Tap("Defences/Log/Revenge");
    driver.Tap("BattlePrepare/Fight");
    const BattleTotalData revenge = player.PlayToEnd();
    EXPECT_EQ(revenge.startData.enemyData.pvpEnemy.nickname, "Old Bramble");
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    Settle();

    Services::MetaUI().ShowInboxWindow();
    driver.Tap("InboxWindow/Tabs/Tab#1");
    EXPECT_EQ(driver.TextOf("Defences/Log/Revenge"), "Avenged");
    driver.Tap("InboxWindow/Tabs/Tab#0");
    EXPECT_EQ(driver.TextOf("Attacks/Enemy/Name"), "Old Bramble");
    EXPECT_EQ(SideOfPicture(driver.Find("Attacks/Enemy/Frame/Avatar")), "red");
    // The colours are the reverse of a defence: the army in the row is still the attacker's, but
    // the attacker is now the player.
    EXPECT_THAT(SidesOfArmy("Attacks"), testing::AllOf(testing::SizeIs(testing::Gt(2)), testing::Each("blue")))
        << "the player's own army in an attack of theirs";
    EXPECT_FALSE(Driver::TryFind("Attacks/Revenge"));
    Shoot("InboxWindowAttacks");
}

TEST_F(InboxShots, ADefenceIsWatchedFromThePlayersSide) {
    StartGame();
    Services::MetaUI().ShowInboxWindow();
    Replay("Defences/Log");
    driver.WaitUntil([] { return TopWindow() == "BattleAnnouncement"; }, "the announcement");
    Shoot("BattleAnnouncement-defence");
    const auto sideOf = [this](std::string_view path) { return SideOf(*driver.Get<Image>(path).GetSprite()); };
    EXPECT_EQ(sideOf("BattleAnnouncement/Attacker/Avatar"), "red");
    EXPECT_EQ(sideOf("BattleAnnouncement/Defender/Avatar"), "blue") << "the player's own";
    EXPECT_EQ(SideOf(driver.Find("BattleAnnouncement/Attacker").GetComponent<Image>()->GetColor()), "red");
    EXPECT_EQ(SideOf(driver.Find("BattleAnnouncement/Defender").GetComponent<Image>()->GetColor()), "blue");
    // Run for the first showing and again after a restart, since the sides must be right on a
    // newly built field too.
    const auto expectSides = [this](std::string_view when) {
        player.AwaitHud();
        Play(8);  // The attacker's first squads are on the field.
        // A set keeps each look once, so five blue units give just "blue", while a single red one
        // among them would add a second element and fail the check.
        std::map<Factions, std::set<std::string_view>> looks;
        for (const Factions side : {Factions::Left, Factions::Right}) {
            std::vector<IBattleUnit*> units;
            Services::BattleTracker().GetUnits(units, side);
            EXPECT_GT(units.size(), 1u) << when;
            for (IBattleUnit* unit : units) looks[side].insert(SideOfModel(unit->GetRoot()));
        }
        EXPECT_THAT(looks[Factions::Right], testing::ElementsAre("blue")) << "the player's fort " << when;
        EXPECT_THAT(looks[Factions::Left], testing::ElementsAre("red")) << "the attacker " << when;
        driver.Find("BattleHudReplay/Timeline");
        EXPECT_FALSE(Driver::TryFind("BattleHudReplay/Hand")) << "the attacker's cards " << when;
        EXPECT_FALSE(Driver::TryFind("BattleHudReplay/Supplies")) << "the attacker's energy " << when;
    };
    expectSides("at first");
    Shoot("BattleHudReplay-defence");
    driver.Tap("BattleHudReplay/Restart");
    // Without this wait the next AwaitHud could find the HUD of the showing that is ending.
    driver.WaitUntilGone("BattleHudReplay");
    expectSides("when watched again");
}

TEST_F(InboxShots, ARevengeWonWhileTheServerWasDownShowsItsRewardsOnceItIsBack) {
    StartGame();
    Services::MetaUI().ShowInboxWindow();
    driver.Tap("InboxWindow/Tabs/Tab#1");
    driver.Tap("Defences/Log/Revenge");
    driver.Tap("BattlePrepare/Fight");
    player.AwaitHud();
    // Stopped after the battle has begun but before it ends, so the start is known to the server
    // and only the result has to wait.
    server.Stop();
    // Ends the test at once on any other result, as the rewards checked below belong to a victory.
    ASSERT_EQ(player.Fight().endData.resultType, BattleResultType::Victory);
    driver.Reach("ErrorPanel/Action");
    Play(10);
    EXPECT_FALSE(driver.Get<Button>("BattleResults/Continue").Interactable()) << "the answer is still to come";

    // The server must be up again before the error panel's action is tapped, which sends the
    // result once more.
    server.Start();
    driver.Tap("ErrorPanel/Action");
    driver.WaitUntil(
        [] {
            SceneObject* drops = Driver::TryFind("BattleResults/Drops");
            SceneObject* book = Driver::TryFind("BattleResults/Book");
            // The drops count as shown only when their position lies within the book on the
            // screen, not as soon as they exist.
            return drops && RectTransform::Of(*book).ContainsScreenPoint(Vector2(drops->Position()));
        },
        "the rewards");
    Shoot("BattleResultsLateRewards");
    player.CloseResults();
}

TEST_F(InboxShots, ARevengeAskedForTwiceWhileTheServerIsDownIsFoughtOnce) {
    StartGame();
    Services::MetaUI().ShowInboxWindow();
    driver.Tap("InboxWindow/Tabs/Tab#1");
    driver.Tap("Defences/Log/Revenge");
    int started = 0;
    // Added before the first tap so that no start is missed. The count is checked only back in the
    // fort, when a second battle would have had time to begin.
    Services::ProfileManager().Battle().OnBattleStarted.Add(this, [&started] { ++started; });
    server.Stop();
    driver.Tap("BattlePrepare/Fight");
    driver.Tap("BattlePrepare/Fight");
    server.Start();
    player.PlayToEnd();
    driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
    Settle();
    EXPECT_EQ(started, 1);
}

TEST_F(InboxShots, TheMenuShowsAnnouncementsAndCountsDownToARestart) {
    StartGame();
    IServerAPIClient& client = Services::ServerAPIClient();
    client.OnSystemMessageReceived.Raise({MarkedUp, "More about it"});
    EXPECT_EQ(driver.TextOf("Announcement"), MarkedUp);
    driver.Tap("Announcement");
    driver.Reach("Message/Ok");
    EXPECT_THAT(driver.TextsOf("Message"), Contains("More about it"));
    driver.Tap("Message/Ok");

    // A day and an hour are 90000 s, shown as 25 hours: the countdown has no days and its hours
    // run past 24.
    client.OnScheduledUpdateReceived.Raise(Now() + Day + 3600);
    EXPECT_THAT(driver.TextOf("Announcement"), HasSubstr("25:00:00"));
    Shoot("SystemMessagePanel");
    // A later message replaces the countdown; this one is over well within the three seconds
    // played.
    client.OnScheduledUpdateReceived.Raise(Now() + 1);
    Play(3);

    bool restarted = false;
    Services::OnRestartApplication().Add(this, [&] { restarted = true; });
    // The time has already passed when the inbox is opened and left. The restart has to follow
    // once the message is answered with Ok.
    Services::MetaUI().ShowInboxWindow();
    driver.Tap("InboxWindow/Back");
    driver.Tap("Message/Ok");
    driver.WaitUntil([&] { return restarted; }, "the restart");
}

}  // namespace

}  // namespace Vorlen::Testing
