/*
 * Runs the client with its analytics, attribution, sign-in, notification and crash services, and
 * checks what leaves the device, what stays in its data folder and what gets into the log. Events
 * go to a loopback collector, whose requests are searched as text; `AwaitEvent` moves the clock
 * while it waits, because events may be queued. Several tests restart the application to see what
 * survives in files. The last two need less: one runs the log reporter without a player to ask,
 * the other a log ring alone.
 */
#include <gmock/gmock.h>
#include <thread>

#include "app/support/ClientTest.h"
#include "core/Interfaces/IAnalytics.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ICrashReporting.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "core/support/ServicesTest.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "meta/BattleStartDataHelper.h"
#include "net/support/WaitForNetwork.h"
#include "services/Attribution/IAttributionService.h"
#include "services/LogReporter/LogReporter.h"
#include "services/MobileNotifications/NotificationsController.h"
#include "services/Reporting.h"
#include "services/SocialManager/Authenticator.h"
#include "services/SocialManager/SocialManager.h"

namespace Vorlen::Testing {
namespace {

using namespace Meta::BattleStartDataHelper;
using namespace Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A sign-in service that the test controls: it remembers what it was told and leaves each sign-in
// unanswered.
struct SignInDialog final : ISignInService {
    void Activate(bool debugLog) override { withDebugLog = debugLog; }
    std::optional<std::string> LocalUserId() const override { return user; }
    // The answer is kept and not called, so the dialog stays open until the client gives up on it.
    void SignIn(Answer waiting) override { answer = std::move(waiting); }
    void SignOut() override { user.reset(); }
    std::string AccountProof() const override { return proof; }
    void KeepAccountProof(const std::string& issued) override { proof = issued; }

    // Empty until Activate is called, which tells a service that was never activated from one
    // activated without its log.
    std::optional<bool> withDebugLog;
    std::optional<std::string> user;
    std::string proof;
    Answer answer;
};

struct PlatformServicesTest : ClientTest {
    PlatformServicesTest() {
        build->analytics = {collector.Url("/get"), collector.Url("/post")};
        // These are the events that the collector takes from the start; tests that need an outage
        // serve the path again with another response.
        for (const char* event : {"login_step", "login", "installs", "battle_start", "battle_end"}) {
            collector.Serve(Format("/get/{0}", event), {});
        }
        Authenticator::SetService(dialog);
    }

    // The service is set for the whole program and not for this fixture, so it has to be taken
    // back before the next test.
    ~PlatformServicesTest() override { Authenticator::SetService(nullptr); }

    /// A request is its address, or for a post its body.
    std::vector<std::string> Received(std::string_view text) const {
        std::vector<std::string> found;
        for (const auto& request : collector.Requests()) {
            const std::string& whole = request.body.empty() ? request.target : request.body;
            if (whole.find(text) != whole.npos) found.push_back(whole);
        }
        return found;
    }

    /// Lets time pass too, since an event may be waiting its turn.
    std::string AwaitEvent(std::string_view text) {
        WaitForNetwork([&] {
            clock.Advance(0.2);
            return !Received(text).empty();
        });
        // Gives the oldest match, so the text must not fit an earlier event too. `at` throws when
        // there is none, rather than reading past the end.
        return Received(text).at(0);
    }

    void Restart() {
        Services::RestartApplication();
        RunFrames(3);
    }

    LoopbackHttpServer collector;
    const std::shared_ptr<SignInDialog> dialog = std::make_shared<SignInDialog>();
};

TEST_F(PlatformServicesTest, ALoginAndABattleReachTheCollectorAndNoIdReachesTheLog) {
    OpenFort();
    // Sent before the login, hence the zeros for user, level and session; the login event below
    // already has user 1 and a session.
    EXPECT_EQ(AwaitEvent("game_launched"),
              "/get/login_step?user_id=0&user_lvl=0&session_id=0&event_name=game_launched&app_version=7");
    EXPECT_THAT(AwaitEvent("/get/login?"),
                HasSubstr("device=Linux&platform=other&app_version=7&user_lvl=1&user_id=1&session_id=session_00002&"));
    EXPECT_THAT(AwaitEvent("client_device"), AllOf(HasSubstr(Device::UniqueId()), HasSubstr(R"("user_id":"0")")));
    EXPECT_THAT(AwaitEvent(R"("game_launch")"), HasSubstr(R"("is_asset_download_needed":"False")"));

    // The server refuses the first attempt, which must not make the second count twice.
    BattleStartData start = ApplyPlayerSelection(GetBattleStartData_TryBase(GetFortBuildings("starter").value()),
                                                 {LinkToUnit("Humanity/warden"), {LinkToUnit("Humanity/rifleman")}});
    // Stands for the first attempt, which never becomes a battle; GoBattle below makes the second,
    // and the event must carry id=1.
    Services::ProfileManager().Battle().OnBattleStartAttempt.Raise(start);
    TakeScreens();
    Services::Scenario().GoBattle(start);
    NextScreens();
    Services::BattleTracker().OnUnitSquadSpawned.Raise(Factions::Left, LinkToUnit("Humanity/rifleman"));
    // The same unit for the other side. Only the left squad is the player's, so the report has
    // unit_slot_1_used=1 and not 2.
    Services::BattleTracker().OnUnitSquadSpawned.Raise(Factions::Right, LinkToUnit("Humanity/rifleman"));
    Services::BattleTracker().BreakOutOfBattle();
    NextScreens();

    EXPECT_THAT(AwaitEvent("/get/battle_start"), HasSubstr("&battle_type=try_base&id=1"));
    EXPECT_THAT(AwaitEvent(R"("battle_start")"), HasSubstr(R"("battle_type":"TryBase")"));
    EXPECT_THAT(AwaitEvent("/get/battle_end"),
                AllOf(HasSubstr("&battle_type=try_base&id=1&stars=0&"),
                      HasSubstr("&unit_slot_1=Humanity_rifleman&gorlass=Humanity_warden&unit_slot_1_used=1&")));
    EXPECT_THAT(AwaitEvent(R"("battle_end")"), HasSubstr(R"("battle_type":"TryBase","battle_result":"surrender")"));

    // The battle's facade asks, not the one that was there when the listener started.
    ASSERT_EQ(Services::CurrentGameMode(), GameMode::Battle);
    Services::CommonUI().ShowRetryConnectionQuestion(true);
    EXPECT_THAT(AwaitEvent("event_name=disconnected"), HasSubstr("user_id=1&user_lvl=1&session_id=session_00002"));
    // Both went to the collector above, in the login and the device events, but must not be
    // readable in the log.
    EXPECT_FALSE(log.Contains("session_00002") || log.Contains(Device::UniqueId()));
}

TEST_F(PlatformServicesTest, ABattleWhoseReportIsAnsweredOnlyAfterItWasLeftIsReported) {
    OpenFort();
    BattleStartData start = ApplyPlayerSelection(GetBattleStartData_TryBase(GetFortBuildings("starter").value()),
                                                 {LinkToUnit("Humanity/warden"), {LinkToUnit("Humanity/rifleman")}});
    start.battleType = BattleType::Challenge;
    TakeScreens();
    Services::Scenario().GoBattle(start);
    RunFrames(3);
    Server().Answer(BattleArguments{.battleId = 5});
    NextScreens();
    Services::BattleTracker().BreakOutOfBattle();
    EXPECT_EQ(NextScreens(), "Results");
    // Closes the results while the report is still unanswered. Only when the game is back in Meta
    // does the answer come, and the event must still be sent with the battle's own type.
    closed.Resolve();
    RunUntil([] { return Services::CurrentGameMode() == GameMode::Meta; });

    Server().Answer(BattleResult{});
    EXPECT_THAT(AwaitEvent("/get/battle_end"), HasSubstr("&battle_type=challenge&"));
}

TEST_F(PlatformServicesTest, EventsOutlastAnOutageAndARestartInAPrivateFile) {
    const auto file = Device::DataFolder() / "analytics_log.txt";
    // Breaks the connection off, so that the launch event cannot be delivered and has to be kept
    // for later.
    collector.Serve("/get/login_step", {.breaksOff = true});
    collector.Serve("/refused", {.status = 500});
    collector.Serve("/unsettled", {.status = 204});
    const std::string unsettled = collector.Url("/unsettled");
    // The queue as an earlier run might have left it, with one address to a line.
    WriteToDataFolder("analytics_log.txt",
                      "file:///etc/passwd\n" + unsettled + "\n" + collector.Url("/refused") + "\n");
    Launch();
    AwaitEvent("/refused");
    WaitForNetwork([&] { return log.Contains("500, REQUEST: " + collector.Url("/refused")); });
    EXPECT_TRUE(log.Contains("204, REQUEST: " + unsettled));

    // Without addresses the restarted client adds no events of its own, so the file holds just
    // what was left over.
    build->analytics = {};
    Restart();
    // The file address and the one refused with 500 are gone, while the 204 and the event that was
    // broken off are kept. The last element is empty because the file ends in a line break.
    EXPECT_THAT(Split(Files::Read(file), '\n'), ElementsAre(unsettled, HasSubstr("game_launched"), ""));
    // Readable and writable by the owner only, since the addresses contain the player's ids.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

    collector.Serve("/get/login_step", {});
    WaitForNetwork([&] {
        clock.Advance(0.2);
        return log.Contains("RESPONSE: 200");
    });
    Restart();
    // The launch event was answered with 200 and left the queue; the 204 still does not count as
    // delivered.
    EXPECT_EQ(Files::Read(file), unsettled + "\n");
}

TEST_F(PlatformServicesTest, OnAPhoneTheInstallIsAttributedOnce) {
    Device::Simulated().kind = PlatformKind::Android;
    OpenFort();
    EXPECT_THAT(ReadFromDataFolder("attribution_events.json"), HasSubstr("af_login"));

    // Refers into a component of the running application, so it must not be used after the restart
    // below.
    auto& conversions = world.FindComponent<IAttributionService>()->OnConversionData;
    conversions.Raise("{");
    EXPECT_EQ(log.Take("Cannot parse conversion data: "), 1);
    // The delimiter json is needed because the text itself contains a parenthesis followed by a
    // quote. The campaign is trimmed and put in lower case, and the two spaces with the bracket
    // become one underscore: " Fall-2020  (US)" gives fall-2020_us.
    conversions.Raise(R"json({"is_first_launch": true, "campaign": " Fall-2020  (US)"})json");
    EXPECT_THAT(AwaitEvent("/get/installs"), testing::EndsWith("&user_id=1&source=organic&campaign=fall-2020_us"));

    Restart();
    LogIn();
    // Counts both runs, as nothing has taken these lines before: the second login does not send
    // the install again.
    EXPECT_EQ(log.Take("Trying to send install event"), 1);
}

TEST_F(PlatformServicesTest, SignInTimesOutOnlyInTheForeground) {
    build->deploy.developmentBuild = true;
    Launch();
    std::optional<bool> linked;
    Services::SocialManager().GetCurrentLinkState().Done(this, [&](bool state) { linked = state; });
    world.SetFocus(false);
    // None of these 60 count, as the player is away. Afterwards 4 in the foreground are not
    // enough, and 2 more make 6 and end the wait.
    RunFrame(60);
    world.SetFocus(true);
    RunFrame(4);
    EXPECT_FALSE(linked.has_value());
    RunFrame(2);
    EXPECT_EQ(linked, false);
    EXPECT_EQ(log.Take("user did not answer"), 1);
    EXPECT_EQ(dialog->withDebugLog, true);
}

TEST_F(PlatformServicesTest, OnlyALinkThatTheServerMadeReadsAsLinked) {
    OpenFort();
    Services::LocalCacheManager().Save(SocialManager::SocialLinkInfo{SocialManager::SocialLinkState::Denied}, true);
    dialog->user = "secret-account";
    // The state has to be known at once, because the callback writes to a local of this lambda.
    const auto isLinked = [&] {
        bool linked = false;
        Services::SocialManager().GetCurrentLinkState().Done(this, [&](bool state) { linked = state; });
        return linked;
    };
    const auto linkedAfter = [&](const LinkAccountResult& result) {
        Services::SocialManager().TryToTurnLinkOn([] {});
        Server().Answer(result);
        return isLinked();
    };

    EXPECT_FALSE(isLinked());
    // Being signed in is not enough, nor is an answer without success: the account reads as linked
    // only after the server has confirmed it.
    EXPECT_FALSE(linkedAfter({}));
    EXPECT_TRUE(linkedAfter({.success = true, .accountProof = "issued"}));
    EXPECT_EQ(dialog->proof, "issued") << "the sign-in keeps it with its account";
    linkedAfter({false, "Bob", 3});
    // Declines the question that the failed result leads to. The link that stood before is then
    // gone as well.
    answer.Resolve(false);
    EXPECT_FALSE(isLinked());
    EXPECT_FALSE(log.Contains("secret-account"));
    EXPECT_EQ(dialog->withDebugLog, false) << "the sign-in's own log is for development builds";
}

TEST_F(PlatformServicesTest, ANotificationReplacesTheLastOfItsTypeAcrossRestarts) {
    const auto scheduled = [] { return Json::Parse(ReadFromDataFolder("scheduled_notifications.json")).AsList(); };
    const auto inAnHour = static_cast<uint64_t>(Time::Utc()) + 3600;
    Launch();
    Services::MobileNotifications().Set(MobileNotificationType::LootboxReadyToClaim, inAnHour);
    Restart();
    // The same type one second later, set by a restarted client: it must replace the entry in the
    // file and not join it.
    Services::MobileNotifications().Set(MobileNotificationType::LootboxReadyToClaim, inAnHour + 1);
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0]["fireTime"], Json(inAnHour + 1));

    // The remaining notification is due after 3601, so 3602 is just past it and the file is
    // emptied.
    RunFrame(3602);
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(PlatformServicesTest, ACrashReportHasTheTrailButNotTheDeviceId) {
    Launch();
    RunFrame();
    // Leaves a trace before the exception, which the report must contain beside the error itself.
    world.NotifyLowMemory();
    Services::CrashReporting().LogException(std::runtime_error("no path"));
    EXPECT_THAT(ReadFromDataFolder("crash_report.json"),
                AllOf(HasSubstr("no path"), HasSubstr("low memory"), Not(HasSubstr(Device::UniqueId()))));
}

TEST_F(PlatformServicesTest, AnExceptionFromAnyThreadAsksOnceForARestart) {
    Launch(R"("LogReporter": {})");
    const Handle<LogReporter> reporter = world.FindComponent<LogReporter>();
    TakeScreens();
    // The temporary thread joins at the end of its statement, so both exceptions are logged, one
    // after the other, before the next frame.
    for (int each = 0; each < 2; ++each) std::jthread([] { Log::Guard([] { throw std::runtime_error("boom"); }); });
    RunFrames(2);
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_EQ(log.Take("boom"), 2);

    reporter->StartRoutine(reporter->SendReportRoutine());
    // The file is named after the current time, so no time may pass between writing the report and
    // reading it here.
    Json report = Json::Parse(ReadFromDataFolder(LocalText("%Y%m%d_%-H%-M_%-S.json", Time::Utc())));
    std::vector<std::string> exceptions;
    for (Json& line : report["logs"].AsList()) {
        if (line["type"].AsText() == "Exception") exceptions.push_back(line["content"].AsText());
    }
    EXPECT_THAT(exceptions, ElementsAre(testing::StartsWith("boom\n")))
        << "the second one came while the first was shown";
    answer.Resolve(true);
    RunFrames(3);
    // The handle turns empty when the restart destroys the reporter.
    EXPECT_FALSE(reporter);
}

using HeadlessLogReporterTest = ServicesTest;

TEST_F(HeadlessLogReporterTest, AnExceptionEndsTheProgramWithAFailure) {
    // Set before the reporter is added. With no player to ask about a restart, the exception ends
    // the program instead.
    services.headless = true;
    rootObject->AddComponent<LogReporter>();
    Log::Guard([] { throw std::runtime_error("boom"); });
    RunFrame();
    EXPECT_EQ(world.ExitStatus(), EXIT_FAILURE);
    EXPECT_EQ(log.Take("boom"), 1);
}

TEST(LogRing, KeepsTheLastLinesCutAtACharacterAndWithoutRepeats) {
    LogRing ring({.maxLogSize = 3, .maxLogContentLength = 5});
    // The limit of 5 fits a count in UTF-16 units: é takes one, so "[TX]éé" is cut to "[TX]é",
    // while the emoji takes two and is dropped whole, which leaves "1234". The third text is cut
    // to the same as the second, and one such line remains.
    for (const char* text : {"first", "[TX]éé", "[TX]éx", "1234😀"}) ring.AddOrdinary({LogLevel::Info, text});
    ring.AddOrdinary({LogLevel::Error, "1234"});

    std::vector<std::string> lines;
    for (const LogRing::Log& line : ring.Lines()) lines.push_back(line.type + " " + line.content);
    // With room for three lines "first" has fallen out. The two lines "1234" both stay, because
    // they differ in type.
    EXPECT_THAT(lines, ElementsAre("ToServer [TX]é", "Log 1234", "Error 1234"));
}

}  // namespace
}  // namespace Vorlen::Testing
