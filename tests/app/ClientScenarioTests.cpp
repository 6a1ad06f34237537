/*
 * Plays whole sessions of the client, from the first start through login, fort and battles to lost
 * connections and restarts, and checks what the player gets to see. A test raises server events or
 * answers requests through `Server()`, and reads the windows back as one line of text. Reading
 * takes that text away, so each check covers what came since the last one. `answer` and `closed`
 * are the player's replies to the question or window that is open. Content and addresses come over
 * real loopback connections, so those tests also wait for the network and not only for frames.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/support/ClientTest.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IScenario.h"
#include "data/Bundles/BundlesFolder.h"
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "engine/base/Files.h"
#include "engine/device/TcpSocket.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "engine/device/support/NoRoomForFolders.h"
#include "engine/scene/BuiltInResources.h"
#include "meta/BattleStartDataHelper.h"
#include "net/Protobuf/client.pb.h"
#include "net/Transport/Frames.h"
#include "net/support/Messages.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {
namespace {

using namespace Meta::BattleStartDataHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using ChainOrigin = TutorialConfig::ChainOrigin;

/// A game server that answers each login, and then sends a frame larger than any that the client takes.
class CuttingPeer {
public:
    CuttingPeer() : thread([this] { Run(); }) {}
    ~CuttingPeer() {
        // Run assigns `current` on its own thread under the same mutex, and a shared_ptr must not
        // be read while another thread assigns it.
        const std::lock_guard lock(mutex);
        listener.Interrupt();
        if (current) current->Interrupt();
    }

    ServerAddress Address() const { return {"127.0.0.1", listener.Port()}; }
    int Connections() const { return connections; }

private:
    void Run() {
        // The length 4 has to be given, because the first byte is zero and a plain C string would
        // end there. The header declares a size that the client refuses, and the zeros after it
        // are the body.
        const std::string tooLarge = std::string("\x00\x50\x00\x00", 4) + std::string(Net::maxBufferSize, '\0');
        const std::string login = Net::MakeFrame(MessageFrom<Protobuf::Client::ToClient>(
            "type: LOGIN login { server_time: 1000 profile { id { value: 7 } } }"));
        // Connections are served one at a time: the next is accepted only when the reads on this
        // one have ended.
        while (std::shared_ptr<TcpSocket> socket = listener.Accept()) {
            {
                const std::lock_guard lock(mutex);
                current = socket;
            }
            // Counted before anything is read, so a connection that never logs in counts too. It
            // is atomic because the test reads it while this thread runs.
            ++connections;
            try {
                Net::FrameReader reader;
                Protobuf::Client::ToServer request;
                if (reader.Receive(*socket, request) && socket->Write(login) && socket->Write(tooLarge)) {
                    // Whatever the client still sends is read and dropped, until it hangs up or
                    // the socket is interrupted.
                    while (reader.Receive(*socket, request)) {
                    }
                }
            } catch (const std::exception&) {
                // The client hung up with bytes unread.
            }
        }
    }

    TcpListener listener{0};
    std::atomic<int> connections = 0;
    std::mutex mutex;
    std::shared_ptr<TcpSocket> current;
    // Must stay the last member: it starts when everything that Run uses has been constructed, and
    // its destructor joins before any of that is destroyed.
    std::jthread thread;
};

// The steps that several tests share on top of ClientTest: reaching the fort, restarting up to the
// login, giving up a battle and losing the connection.
struct ClientScenarioTest : ClientTest {
    // A failed ASSERT returns from this helper only, so the calling test goes on. On success the
    // fort's screens have been taken, and the test's next check starts from nothing.
    void EnterFort() {
        OpenFort();
        ASSERT_EQ(TakeScreens(), "Fort MainMenu");
    }

    /// Restarts, and gives what is shown after the login.
    std::string FirstScreens(const std::function<void()>& pushProfile = [] {}) {
        // Drops what was shown before the restart, which would otherwise stand at the front of the
        // result.
        TakeScreens();
        Services::RestartApplication();
        RunFrames(2);
        LogIn(1, pushProfile);
        return NextScreens();
    }

    // Battles need a selection by the player; the smallest one here is the warden and a list of a
    // single unit, the rifleman.
    static BattleStartData WithDeck(BattleStartData data) {
        return ApplyPlayerSelection(std::move(data),
                                    {LinkToUnit("Humanity/warden"), {LinkToUnit("Humanity/rifleman")}});
    }

    /// Gives the battle up, and closes its results.
    BattleTotalData Surrender() {
        Services::BattleTracker().BreakOutOfBattle();
        EXPECT_EQ(NextScreens(), "Results");
        // The totals are read while the results are still open, since closing them leads on to the
        // next window. Every request still pending is then answered before the close; with none
        // pending the loop does nothing.
        const BattleTotalData total = Services::BattleTracker().GetBattleTotalData();
        while (!Server().Pending().empty()) Server().Answer(BattleResult{});
        closed.Resolve();
        return total;
    }

    // Each loss has a frame of 0.6 to itself, in which the client can reconnect. Without it the
    // losses would fall together and the tests could not count one reconnection for each.
    void LoseConnection(int times = 1) {
        while (times-- > 0) {
            Server().OnConnectionError.Raise(IServerAPIClient::Disconnected, "");
            RunFrame(0.6);
        }
    }

    // Serves as the enemy's fort in the ladder battle, where the record must give it back
    // unchanged, and as the player's own in the battles that start as TryBase.
    const std::vector<FortBuildingData> fort{{.instanceId = "1",
                                              .linkToUnit = LinkToUnit("Humanity/headquarters"),
                                              .level = 1,
                                              .placed = true,
                                              .position = {Cm(-5800), Cm(0), Cm(0)}}};
};

TEST_F(ClientScenarioTest, TheTermsAndTheIntroductionComeBeforeTheFort) {
    chain = {.origin = ChainOrigin::CampaignWindow, .showIntro = true};
    Launch();
    LogIn();
    EXPECT_EQ(NextScreens(), "Terms");
    // Nothing more may come while the terms are open: the introduction waits until the player
    // closes them.
    EXPECT_EQ(NextScreens(), "");
    // The promise is moved out and a fresh one left in `closed` before it resolves, so that
    // `closed` no longer stands for the terms when the introduction opens.
    std::exchange(closed, {}).Resolve();
    EXPECT_EQ(NextScreens(), "Intro");
    const double started = clock.Real();
    closed.Resolve();
    EXPECT_EQ(NextScreens(), "Fort (MainMenu) Campaign");
    // The fort does not come at once after the introduction: at least 0.5 passes on the test's
    // clock, measured from just before the close.
    EXPECT_GE(clock.Real() - started, 0.5);
}

TEST_F(ClientScenarioTest, TheFirstWindowFollowsTheRewardsAndTheTutorial) {
    EnterFort();
    // Both are handed to the login, as what the server pushes along with the profile.
    const auto daily = [] { Server().OnPlayerDailyRewardsInfoUpdate.Raise({}); };
    const auto season = [] { Server().OnPvPSummaryUpdate.Raise({.rewardAvailable = true}); };
    EXPECT_EQ(FirstScreens(daily), "Fort (MainMenu) DailyRewards");
    EXPECT_EQ(FirstScreens(season), "Fort (MainMenu) SeasonResult");
    // The season's event is raised last and yet the daily rewards are named last, so the order of
    // the windows is not that of the events.
    EXPECT_EQ(FirstScreens([&] { daily(), season(); }), "Fort (MainMenu) (SeasonResult) DailyRewards");

    // The daily rewards are pushed in each case, but appear only where the origin is MainMenu and
    // the chain allows them. Origin Battle suppresses them in spite of the flag, and the last two
    // origins open their own window instead.
    const std::pair<TutorialConfig::Chain, const char*> cases[] = {
        {{.origin = ChainOrigin::MainMenu}, "Fort MainMenu"},
        {{.origin = ChainOrigin::MainMenu, .allowDailyRewards = true}, "Fort (MainMenu) DailyRewards"},
        {{.origin = ChainOrigin::Battle, .allowDailyRewards = true}, "Fort MainMenu"},
        {{.origin = ChainOrigin::FortManager}, "Fort (MainMenu) FortEditor"},
        {{.origin = ChainOrigin::ArenaWindow}, "Fort (MainMenu) Arena"}};
    for (const auto& [next, shown] : cases) {
        // Has to be set before FirstScreens, which restarts the application and so has the chain
        // looked at afresh.
        chain = next;
        EXPECT_EQ(FirstScreens(daily), shown);
    }
}

TEST_F(ClientScenarioTest, ANewLevelIsShownFirstEvenOnePastTheTable) {
    const auto experienced = [] { Server().OnPlayerExperienceUpdate.Raise(1'000'000); };
    OpenFort(experienced);
    // The main menu is held back here, because the experience pushed at login leads to a request
    // that the server has not answered yet.
    EXPECT_EQ(TakeScreens(), "Fort");
    Server().Answer(Drops{});
    // The answer alone shows nothing; the level's window waits for the update that names the new
    // level.
    EXPECT_EQ(NextScreens(), "");
    log.Allow("9000");
    Server().OnPlayerLevelUpdate.Raise(9000);
    EXPECT_EQ(NextScreens(), "Level9000");
    closed.Resolve();
    EXPECT_EQ(NextScreens(), "MainMenu");

    EXPECT_EQ(FirstScreens(experienced), "Fort");
    log.Allow("Refused");
    // A refused request must not lock the player out: the main menu follows, without a level
    // window.
    Server().Refuse();
    EXPECT_EQ(NextScreens(), "MainMenu");
}

TEST_F(ClientScenarioTest, ContentAndAddressAreAskedForUntilTheyCome) {
    LoopbackHttpServer storage;
    build->bundles = {.bundlesStorageUrl = storage.Url()};
    log.Allow("http error code: 404");
    Launch();
    // Nothing is served yet, so the index is answered with 404 and the player is asked at the
    // first failure.
    WaitForNetwork([&] { return !screens.empty(); });
    EXPECT_EQ(TakeScreens(), "#bundles_download_error");

    storage.Serve("/storage_index.json", {Files::Read(ApplicationFolder() / "content/storage_index.json")});
    const std::pair<LoopbackHttpServer::Response, const char*> failures[] = {
        {{.status = 500}, "Response code: 500"}, {{""}, "Invalid response"}, {{"{cut"}, "Cannot parse server address"}};
    // Each of the three failures comes twice: attempts 0 and 3 get status 500, 1 and 4 an empty
    // body, 2 and 5 the cut JSON. No question appears before any of the six, and the check after
    // the loop finds it once the sixth has failed.
    for (int attempt = 0; attempt < 6; ++attempt) {
        EXPECT_EQ(TakeScreens(), "");
        const auto& [response, message] = failures[attempt % 3];
        storage.Serve("/7/server.json", response);
        // The first attempt begins with the player's reply to the open question, and the later
        // ones by themselves as time passes. The cast gives both arms of the conditional the type
        // void.
        attempt == 0 ? void(answer.Resolve(true)) : RunFrame(1);
        WaitForNetwork([&, text = message] { return log.Take(text) > 0; });
    }
    EXPECT_EQ(TakeScreens(), "#bundles_download_error");

    storage.Serve("/7/server.json", {R"({"serverAddress": "game.example", "serverPort": 9})"});
    answer.Resolve(true);
    WaitForNetwork([] { return Server().address.has_value(); });
    EXPECT_EQ(Server().address->ToString(), (ServerAddress{"game.example", 9}.ToString()));
}

TEST_F(ClientScenarioTest, AServerAddressDocumentBeyondItsBoundIsAFailedFetch) {
    LoopbackHttpServer storage;
    storage.Serve("/storage_index.json", {Files::Read(ApplicationFolder() / "content/storage_index.json")});
    build->bundles = {.bundlesStorageUrl = storage.Url()};
    const std::string document = R"({"serverAddress": "game.example", "serverPort": 9})";
    // Trailing spaces are still valid JSON, so the documents differ in size alone. `size` must not
    // be below the document's own, or the unsigned subtraction would wrap.
    const auto paddedTo = [&](size_t size) { return document + std::string(size - document.size(), ' '); };

    storage.Serve("/7/server.json", {paddedTo(ServerAddress::MaxDocumentBytes + 1)});
    Launch();
    WaitForNetwork([&] { return log.Take("Cannot fetch server address from") > 0; });
    EXPECT_FALSE(Server().address.has_value());

    // Exactly the bound is accepted, where one byte more was not. The frame that follows lets the
    // client try again without asking the player.
    storage.Serve("/7/server.json", {paddedTo(ServerAddress::MaxDocumentBytes)});
    RunFrame(1);
    WaitForNetwork([] { return Server().address.has_value(); });
    EXPECT_EQ(Server().address->ToString(), (ServerAddress{"game.example", 9}.ToString()));
}

TEST_F(ClientScenarioTest, ContentWithoutItsGameSettingsIsAContentErrorAndLosesNoBundle) {
    const std::filesystem::path packed = ApplicationFolder() / "content";
    LoopbackHttpServer storage;
    for (const auto& file : std::filesystem::directory_iterator(packed)) {
        storage.Serve("/" + file.path().filename().string(), {Files::Read(file)});
    }
    const auto publish = [&](const BundlesStorageIndex& index) {
        storage.Serve("/storage_index.json", {index.GetAsJson()});
    };
    const BundlesStorageIndex full = BundlesStorageIndex::GetFromJson(Files::Read(packed / "storage_index.json"));
    const std::string settings = "configs-gamesettings.bundle";
    BundlesStorageIndex lacking = full, damaged = full;
    lacking.RemoveBundles({settings});
    // The index agrees with the broken file: its hash is that of "PK damaged" and 10 is the length
    // of that text. The download therefore matches the index, and the fault shows only when the
    // bundle is opened.
    damaged.Add(settings, BundlesStorageIndex::HashOf("PK damaged"), 10);
    build->bundles = {.bundlesStorageUrl = storage.Url()};

    const BundlesFolder folder;
    const auto filesOnDevice = [&] {
        return std::ranges::distance(std::filesystem::directory_iterator(folder.PathOf("")));
    };
    const auto before = filesOnDevice();
    // Takes the question and the log lines that it finds, so the next call can be satisfied only
    // by a new failure.
    const auto expectContentError = [&](std::string_view error) {
        WaitForNetwork([&] { return !screens.empty(); });
        EXPECT_EQ(TakeScreens(), "#bundles_download_error");
        EXPECT_GE(log.Take(error), 1);
    };
    publish({});
    Launch();
    expectContentError("The server's index lists no bundles");
    // An index without bundles must not be read as an order to delete those on the device.
    EXPECT_EQ(filesOnDevice(), before);

    publish(lacking);
    answer.Resolve(true);
    expectContentError("bundle 'configs-gamesettings.bundle' not found");
    EXPECT_EQ(log.Take("The content has no readable GameSettings"), 1);
    publish(damaged);
    // Index and file must both be in place before the reply, which starts the next attempt.
    storage.Serve("/" + settings, {"PK damaged"});
    answer.Resolve(true);
    expectContentError("bundle 'configs-gamesettings.bundle' is damaged");
    EXPECT_EQ(log.Take("The content has no readable GameSettings"), 1);

    publish(full);
    storage.Serve("/" + settings, {Files::Read(packed / settings)});
    // Served only now, because the address is wanted only once the content is in order.
    storage.Serve("/7/server.json", {R"({"serverAddress": "game.example", "serverPort": 9})"});
    answer.Resolve(true);
    WaitForNetwork([] { return Server().address.has_value(); });
}

TEST_F(ClientScenarioTest, AFirstStartWithoutRoomIsAContentErrorUntilThereIsRoom) {
    log.Allow("cannot create directories");
    // Held in an optional so that the shortage can be ended in the middle of the test, by the
    // reset below.
    std::optional<NoRoomForFolders> full(std::in_place);
    Launch();
    WaitForNetwork([&] { return !screens.empty(); });
    EXPECT_EQ(TakeScreens(), "#bundles_download_error");
    EXPECT_GE(log.Take("cannot create directories"), 1);
    EXPECT_FALSE(Server().address.has_value());

    full.reset();
    answer.Resolve(true);
    WaitForNetwork([] { return Server().address.has_value(); });
}

TEST_F(ClientScenarioTest, TheSixthLostConnectionInARowAsksThePlayer) {
    Launch();
    LoseConnection(5);
    // Losing and regaining the focus starts the count again, so the five losses on either side do
    // not add up to ten in a row.
    world.SetFocus(false);
    world.SetFocus(true);
    LoseConnection(5);
    // A connection that lasts.
    Server().OnConnectedToServer.Raise();
    // A login alone is not enough to start the count again: the connection also has to last, here
    // for 30.
    RunFrame(30);
    LoseConnection(5);
    // Three runs of five, each loss with a reconnection and none with a question.
    EXPECT_EQ(Server().reconnections, 15);
    EXPECT_EQ(TakeScreens(), "");

    Device::Simulated().reachability = Reachability::ViaLocalNetwork;
    // The sixth in a row asks instead of reconnecting; the count reaches 16 only with the player's
    // reply.
    LoseConnection();
    EXPECT_EQ(TakeScreens(), "#cannot_connect_to_server");
    answer.Resolve(true);
    EXPECT_EQ(Server().reconnections, 16);

    // The same six losses give another message when the device has no network at all.
    Device::Simulated().reachability = Reachability::NotReachable;
    LoseConnection(6);
    EXPECT_EQ(TakeScreens(), "#no_internet_connection");
}

TEST_F(ClientScenarioTest, ReconnectionsBackOffWhenEveryLoginIsSoonCutOff) {
    const CuttingPeer peer;
    // Runs the real API client against the peer's socket, in place of the server that the other
    // tests control.
    serverTemplate = "asset:Services/ServerAPIClient";
    resources["ServerAddress"] = std::make_shared<ServerAddress>(peer.Address());
    log.Allow("Server disconnected");
    Launch();
    int attempts = 0, cutOff = 0;
    while (clock.Real() < 40) {
        RunFrame(0.05);
        attempts += log.Take("Connecting using server address");
        // A connect takes real time, which the manual clock stands still for, and so each attempt has as long.
        WaitForNetwork([&] {
            cutOff += log.Take("packet's declared size more than maximum allowed");
            return cutOff == attempts;
        });
    }
    // Each login succeeds before it is cut off, so a delay that every login set back would not
    // grow. With growing delays, 40 on the clock holds 5 to 8 attempts.
    EXPECT_THAT(attempts, testing::AllOf(testing::Ge(5), testing::Le(8)));
    EXPECT_EQ(peer.Connections(), attempts);
}

TEST_F(ClientScenarioTest, AnotherLoginAndARetryInSomeTutorialChainsRestart) {
    int restarts = 0;
    Services::OnRestartApplication().Add(this, [&] { ++restarts; });
    Device::Simulated().reachability = Reachability::ViaLocalNetwork;
    EnterFort();
    // With this flag the sixth loss gives another message than usual, and the reply restarts the
    // application instead of reconnecting.
    chain = {.reloadGameOnDisconnect = true};
    LoseConnection(6);
    EXPECT_EQ(TakeScreens(), "#connection_lost");
    answer.Resolve(true);
    RunFrames(2);
    EXPECT_EQ(restarts, 1);

    Server().OnAnotherLoginDetected.Raise();
    EXPECT_EQ(TakeScreens(), "#another_login_detected_message");
    closed.Resolve();
    RunFrames(2);
    EXPECT_EQ(restarts, 2);
}

TEST_F(ClientScenarioTest, ABannedPlayerMayWriteToUsOrLeave) {
    Launch();
    Server().OnBanReceived.Raise(42, "#warning");
    LoseConnection();
    // A ban stops the automatic reconnection, which a first lost connection would otherwise bring.
    EXPECT_EQ(Server().reconnections, 0);
    EXPECT_EQ(TakeScreens(), "Ban:Warning|Contact us|Exit");
    answer.Resolve(true);
    // The body is percent-encoded, %20 for a space and %3A for a colon, so it reads "My PlayerID:
    // 42" with the number that came with the ban.
    EXPECT_THAT(openedUrls, ElementsAre(HasSubstr("body=My%20PlayerID%3A%2042")));
    EXPECT_EQ(world.ExitStatus(), 0);

    Server().OnBanReceived.Raise(42, "#warning");
    answer.Resolve(false);
    EXPECT_THAT(TakeScreens(), testing::EndsWith("HideBan"));
}

TEST_F(ClientScenarioTest, ARequiredUpdateLeadsToTheStore) {
    Launch();
    Server().OnUpdateRequiredReceived.Raise();
    LoseConnection();
    // As with a ban, there is no use in reconnecting; closing the notice opens the one address and
    // ends the program with status 0.
    EXPECT_EQ(Server().reconnections, 0);
    closed.Resolve();
    EXPECT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(world.ExitStatus(), 0);
}

TEST_F(ClientScenarioTest, ALadderBattleIsRegisteredFoughtReportedAndReplayed) {
    EnterFort();
    Services::Scenario().GoBattle(WithDeck(GetBattleStartData_PVP({.nickname = "Bob"})));
    Server().Answer(BattleArguments{.enemyBuild = EnemyBuild{fort}, .battleId = 12, .randomSeed = 345});
    // The game stands still from the server's answer until the battle is on the screen.
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_EQ(NextScreens(), "Ann-Bob Hud");
    EXPECT_FALSE(TimeManager::IsPaused());

    LoseConnection();
    // A connection lost during the fight is let be, since the battle runs without the server. Once
    // the result waits to be reported, the next loss does reconnect.
    EXPECT_EQ(Server().reconnections, 0);
    Services::BattleTracker().BreakOutOfBattle();
    EXPECT_THAT(Server().Pending(), ElementsAre("FinishBattle 12"));
    LoseConnection();
    EXPECT_EQ(Server().reconnections, 1);
    // This breaks out of the battle a second time, and still a single Results window is expected.
    const BattleRecord record = Surrender().battleRecord;
    EXPECT_EQ(NextScreens(), "Fort (MainMenu) Arena");
    EXPECT_EQ(record.randomSeed, 345);
    EXPECT_EQ(record.enemyData.buildings, fort);
    EXPECT_EQ(Services::LocalCacheManager().Load<BattleRecord>().battleId, 12u);

    Services::Scenario().ReplayBattle(record);
    EXPECT_EQ(NextScreens(), "Ann-Bob ReplayHud");
    // Paused by hand to show that leaving a replay ends the pause. The replay also returns to the
    // inbox, not the arena, and sends the server nothing.
    TimeManager::SetPause(true);
    Services::Scenario().ReturnToMetaSkipResults();
    EXPECT_EQ(NextScreens(), "Fort (MainMenu) Inbox");
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_TRUE(Server().Pending().empty());
}

TEST_F(ClientScenarioTest, AnEnemyFortPastTheContentsLimitsIsRefusedAndTheFortStays) {
    EnterFort();
    const auto started = Services::Scenario().GoBattle(WithDeck(GetBattleStartData_PVP({.nickname = "Bob"})));
    // Parentheses choose the constructor that takes a count, so this is 3000 equal towers where
    // the content allows 4. The refusal can come only after the answer, which brings the enemy's
    // fort.
    const std::vector towers(3000, FortBuildingData{.linkToUnit = LinkToUnit("Humanity/gun_tower"), .placed = true});
    Server().Answer(BattleArguments{.enemyBuild = EnemyBuild{towers}, .battleId = 12});
    EXPECT_EQ(log.Take("Can't start battle 12: the enemy's fort has more than the 4 buildings of kind 'gun_tower'"), 1);
    EXPECT_EQ(NextScreens(), "");
    EXPECT_FALSE(TimeManager::IsPaused());
    // The window that asked for the battle hears that it will not come.
    EXPECT_TRUE(started.IsRejected());
}

TEST_F(ClientScenarioTest, EachKindOfBattleLeadsBackToItsWindow) {
    EnterFort();
    const std::pair<BattleType, const char*> cases[] = {{BattleType::TryBase, "Fort (MainMenu) FortEditor"},
                                                        {BattleType::Challenge, "Fort (MainMenu) BattleSelect"},
                                                        {BattleType::CampaignRaid, "Fort (MainMenu) Campaign"},
                                                        {BattleType::DailyBattle, "Fort (DailyBattles) Difficulty"}};
    for (const auto& [type, shown] : cases) {
        BattleStartData data = WithDeck(GetBattleStartData_TryBase(fort));
        // All four start from the same data and differ in the type alone, so the type decides the
        // window that follows.
        data.battleType = type;
        Services::Scenario().GoBattle(data);
        // A TryBase battle is not registered with the server, so it has no request to answer. The
        // assertion stops the test before Answer could be called for a request that is not there.
        ASSERT_EQ(Server().Pending().size(), type == BattleType::TryBase ? 0u : 1u);
        if (type != BattleType::TryBase) Server().Answer(BattleArguments{});
        EXPECT_EQ(NextScreens(), "Hud");
        Surrender();
        EXPECT_EQ(NextScreens(), shown);
    }
}

TEST_F(ClientScenarioTest, ThePreparationIsSkippedOnlyInADefenceOrAtTheTutorialsWish) {
    EnterFort();
    BattleStartData data = GetBattleStartData_PVP({});
    TakePlayerArmyAndGoBattle(data);
    EXPECT_EQ(TakeScreens(), "Prepare");

    data.battleType = BattleType::CampaignDefense;
    TakePlayerArmyAndGoBattle(data);
    EXPECT_THAT(Server().Pending(), ElementsAre("StartBattle"));
    // Clears the defence's request, so that the next check finds only the one from the tutorial's
    // chain.
    Server().Refuse();
    chain = {.skipBattlePrepare = true};
    TakePlayerArmyAndGoBattle(GetBattleStartData_PVP({}));
    EXPECT_THAT(Server().Pending(), ElementsAre("StartBattle"));
    EXPECT_EQ(TakeScreens(), "");
}

TEST_F(ClientScenarioTest, ABattleWithoutItsBattlefieldIsNeverRegistered) {
    EnterFort();
    BattleStartData data = GetBattleStartData_PVP({});
    data.battlefieldLink = LinkToBattlefield("nowhere");
    log.Allow("nowhere");
    // The missing battlefield is found before the server is asked, so no battle is left open
    // there. A replay of the same battlefield is dropped as quietly.
    EXPECT_TRUE(Services::Scenario().GoBattle(data).IsRejected());
    Services::Scenario().ReplayBattle({.battlefieldLink = data.battlefieldLink});
    EXPECT_EQ(NextScreens(), "");
    EXPECT_TRUE(Server().Pending().empty());
    EXPECT_FALSE(TimeManager::IsPaused());
}

TEST_F(ClientScenarioTest, TheTutorialsBattleComesBeforeTheFortAndWaitsBetweenTries) {
    campaignBattleRequired = true;
    log.Allow("");
    Launch();
    LogIn();
    NextScreens();
    closed.Resolve();
    EXPECT_EQ(log.Take("Can't start the battle"), 1);
    RunFor(3);
    // Take removes what it counts, so 1 here means one further try within 3, not one in every
    // frame.
    EXPECT_EQ(log.Take("Can't start the battle"), 1);
    EXPECT_EQ(TakeScreens(), "");
}

}  // namespace
}  // namespace Vorlen::Testing
