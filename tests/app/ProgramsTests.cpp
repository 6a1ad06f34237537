/*
 * Starts the bot, validator and replay programs as child processes and judges them by the lines
 * they print and by their exit status. The ProgramsTest fixture keeps one local server and one
 * temporary folder, and the programs reach that server by port and login key and find their
 * content through its address. Recorded battles are also altered and submitted through a service
 * of the test's own, to see what the validator says of each. Further down, HeadlessReplayTest runs
 * the same kind of replay inside the test process, and LadderValidationTest plays a battle with
 * the real client while a validator process judges it.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include "app/support/ClientTest.h"
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IScenario.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "data/SharedData/Config/GameSettings.h"
#include "devserver/Server.h"
#include "devserver/headless/BotServer.h"
#include "devserver/headless/ValidatorServer.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/device/support/LoopbackHttpServer.h"
#include "engine/scene/BuiltInResources.h"
#include "meta/BattleStartDataHelper.h"
#include "net/support/WaitForNetwork.h"

namespace Vorlen::Testing {
namespace {

using DevServer::FinishedBattle;
using testing::HasSubstr;
using testing::Not;
using Report = Protobuf::Client::FinishBattleRequest;

/// The programs without a screen, as processes of their own, against the local server.
struct ProgramsTest : testing::Test, Object {
    /// With the key in the server's file, as a user starts them.
    Program Run(const std::string& name, uint16_t port) {
        // The folder is named after the program, so another process can later be started on what
        // this one left behind, as the replay is on the bot's folder. The caller picks the port,
        // because the bot and the validator connect to different ones.
        return {name,
                folder / name,
                server.Url(),
                {"-ServerAddress", "127.0.0.1", "-ServerPort", ToText(port), "-LoginKeyFile", keyFile.string(),
                 "-DecisionMakerConfig", "autoplay"}};
    }

    /// Has a bot fight one battle on a server of the test's own.
    FinishedBattle RecordBattle() {
        // This game has a data folder of its own, apart from the fixture's server, but shares the
        // login key, since Run passes that key file to the bot.
        DevServer::Game game({.dataFolder = folder / "other", .seed = 1}, "");
        std::vector<FinishedBattle> battles;
        game.OnLadderBattleFinished.Add(this, [&](const FinishedBattle& battle) { battles.push_back(battle); });
        {
            // Port 0 leaves the choice of a free port to the system, so the bot has to be given
            // bots.Port().
            const DevServer::BotServer bots(game, sharedKey, 0);
            // Waiting for the second battle's line gives the first one time to be finished and
            // collected. The Program is a temporary, so it is destroyed at the end of this
            // statement, before the BotServer it talks to.
            Run("vorlen-bot", bots.Port()).WaitForLine("Battle 2:");
        }
        return battles.at(0);
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The server needs the folder through options, and key is read from a file that must
    // exist by then, so it comes after server and sharedKey. The log is first and so outlasts the
    // server.
    LogCatcher log;
    TemporaryFolder folder;
    const DevServer::Options options{.dataFolder = folder / "server", .seed = 1};
    DevServer::Server server{options};
    const DevServer::LoginKey sharedKey{options.dataFolder};
    const std::filesystem::path keyFile = options.dataFolder / "login-key";
    const std::string key = Files::Read(keyFile);
};

TEST_F(ProgramsTest, TheBotPlaysTheValidatorAcceptsAndTheReplayAgrees) {
    // The validator is started and waited for before the bot, so it is ready when the first battle
    // is finished.
    Program validator = Run("vorlen-validator", server.ValidatorAddress().serverPort);
    validator.WaitForLine("Waiting for battles");
    Program bot = Run("vorlen-bot", server.BotAddress().serverPort);
    for (int battle = 0; battle < 3; ++battle) EXPECT_EQ(validator.WaitForLine(""), "Accepted");
    EXPECT_EQ(bot.End(SIGTERM), 0);
    // Neither program may print the login key it was given, nor a line containing "[E".
    EXPECT_THAT(bot.Output() + validator.Output(), Not(testing::AnyOf(HasSubstr(key), HasSubstr("[E"))));

    // The replay works in the folder the bot used and finds the bot's saved battle there. The
    // bot's output must end with exactly the line that the replay prints, so both must have come
    // to the same result for the last battle.
    Program replay("vorlen-replay", folder / "vorlen-bot", "");
    const std::string result = replay.WaitForLine("Battle");
    EXPECT_EQ(replay.Wait(), 0);
    EXPECT_THAT(bot.Output(), testing::EndsWith(result + "\n"));
}

TEST_F(ProgramsTest, TheValidatorSaysWhatWasChangedAndServesTheNextRequest) {
    const FinishedBattle honest = RecordBattle();
    // Battles are handed to this service directly with Submit, so the test decides what the
    // validator gets and in which order.
    DevServer::ValidatorServer service(sharedKey, 0);
    Program validator = Run("vorlen-validator", service.Port());
    validator.WaitForLine("Waiting for battles");

    // Each entry pairs one change to a record with a part of the complaint it must cause. The
    // lambdas capture nothing, which lets them convert to plain function pointers.
    const std::pair<void (*)(BattleRecord&), const char*> forgeries[] = {
        {[](BattleRecord& record) { ++record.randomSeed; }, "the seed is"},
        {[](BattleRecord& record) { ++record.playerData.states.states.at(0).level; }, "the player has no unit"},
        {[](BattleRecord& record) { record.enemyData.states.states.pop_back(); }, "lacks the enemy's unit"},
        {[](BattleRecord& record) { record.enemyData.buildings.pop_back(); }, "the enemy's building"},
        {[](BattleRecord& record) { record.playerData.battleDeck.skills.emplace_back("stolen"); }, "no card 'stolen'"},
        {[](BattleRecord& record) { record.playerData.battleDeck.units.clear(); }, "the deck has no squad"},
        {[](BattleRecord& record) {
             // The added unit is the deck's own gorlass, and the first spawn is pointed at it. The
             // spawn then names a unit that the deck does hold, yet the validator must still
             // refuse it as a squad.
             BattleDeck& deck = record.playerData.battleDeck;
             record.deferredSpawns.at(0).linkToUnit = deck.units.emplace_back(deck.gorlass);
         },
         "the deck has no squad"},
        {[](BattleRecord& record) { record.playerData.winReasons = {BattleObjectives::time_out}; }, "ladder's rules"},
        {[](BattleRecord& record) { record.deferredSpawns.at(0).isUserCommand = false; }, "ladder's rules"},
        {[](BattleRecord& record) { record.endBattleTick = 5; }, "the result is SURRENDER"}};
    for (const auto& [forge, complaint] : forgeries) {
        FinishedBattle forged = honest;
        // The record is parsed anew from the honest report for each entry, so changes never add up
        // and each complaint has a single cause. The rest of the report stays as it was.
        BattleRecord record = ParseJson<BattleRecord>(honest.report.replay_data()).value();
        forge(record);
        forged.report.set_replay_data(ToJson(record).Compact());
        service.Submit(forged);
    }
    // In boast the record is untouched and just the reported result is turned round, while damaged
    // holds JSON that breaks off in the middle. The honest battle goes last, to show that the
    // validator still accepts after all the rejections.
    FinishedBattle boast = honest, damaged = honest;
    boast.report.set_result(honest.report.result() == Report::WIN ? Report::LOSE : Report::WIN);
    damaged.report.set_replay_data("{\"cut");
    for (const FinishedBattle& battle : {boast, damaged, honest}) service.Submit(battle);

    // The validator has to print one line for each battle, in the order of submission, so the
    // expectations follow the same order as the Submit calls.
    for (const auto& [forge, complaint] : forgeries) EXPECT_THAT(validator.WaitForLine(""), HasSubstr(complaint));
    EXPECT_THAT(validator.WaitForLine(""), HasSubstr("Rejected: the result is"));
    EXPECT_THAT(validator.WaitForLine(""), HasSubstr("Rejected: the record can't be read"));
    EXPECT_EQ(validator.WaitForLine(""), "Accepted");
    // The service runs in this process, so its log is caught here. Battle 1 is the first one
    // submitted, the record with the changed seed.
    EXPECT_TRUE(log.Contains("The validator rejects battle 1: the seed is"));
}

TEST_F(ProgramsTest, AProgramThatCannotDoItsJobSaysWhyAndFails) {
    const std::filesystem::path packed = ApplicationFolder() / "content";
    const std::string settings = "configs-gamesettings.bundle";
    // Serves the packed content except for the settings bundle, to bring about a download that
    // works but yields no GameSettings.
    LoopbackHttpServer withoutSettings;
    for (const auto& file : std::filesystem::directory_iterator(packed)) {
        if (file.path().filename() != settings) {
            withoutSettings.Serve("/" + file.path().filename().string(), {Files::Read(file)});
        }
    }
    auto index = BundlesStorageIndex::GetFromJson(Files::Read(packed / "storage_index.json"));
    index.RemoveBundles({settings});
    // The loop has already served the full index under this path, so this call must come after it.
    // Without the shortened index, programs would be told of a bundle that this server does not
    // have.
    withoutSettings.Serve("/storage_index.json", {index.GetAsJson()});

    const std::string botPort = ToText(server.BotAddress().serverPort);
    // The port is text and not a number, so that a case can pass 70000, which is above the highest
    // port, 65535.
    const auto login = [](std::string port, std::string loginKey) -> std::vector<std::string> {
        return {"-ServerAddress", "127.0.0.1", "-ServerPort", port, "-LoginKey", loginKey};
    };
    const auto loginFrom = [&](const std::filesystem::path& file) -> std::vector<std::string> {
        return {"-ServerAddress", "127.0.0.1", "-ServerPort", botPort, "-LoginKeyFile", file.string()};
    };
    // The blank key holds nothing but white space and has to count as empty. The long one, at 5000
    // bytes, is over the limit of 4096 named in the complaint.
    Files::Replace(folder / "blank-key", " \n");
    Files::Replace(folder / "long-key", std::string(5000, 'k'));
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here. The validator therefore has to refuse it by its file type, just as the bot must refuse
    // /dev/zero, which would never come to an end.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A case that names no storage gets its content from the fixture's server. No case passes a
    // DecisionMakerConfig, so the bot must report the other faults even though that is missing
    // too.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* complaint;
        std::string storage = "";
    } cases[] = {
        {"vorlen-bot", login("70000", key), "address and/or port not found in command line arguments"},
        {"vorlen-bot", {"-ServerAddress", "127.0.0.1", "-ServerPort", botPort}, "login key not found"},
        {"vorlen-bot", login(botPort, "wrong"), "refuses the login key"},
        {"vorlen-bot", loginFrom(folder / "no-key"), "Cannot read"},
        {"vorlen-bot", loginFrom(folder / "blank-key"), "blank-key is empty"},
        {"vorlen-bot", loginFrom(folder / "long-key"), "long-key, which holds more than 4096 bytes"},
        {"vorlen-bot", loginFrom("/dev/zero"), "/dev/zero is no regular file"},
        {"vorlen-validator", loginFrom(folder / "pipe"), "pipe is no regular file"},
        {"vorlen-bot", login(botPort, key), "no DecisionMakerConfig config provided"},
        {"vorlen-bot", login("0", key), "can't be reached"},
        {"vorlen-bot", login(botPort, key), "Can't get the content from", server.Url() + "/nowhere/at/all"},
        {"vorlen-bot", login(botPort, key), "The content has no readable GameSettings", withoutSettings.Url()},
        {"vorlen-validator", {}, "address and/or port not found in command line arguments"},
        {"vorlen-validator", login(ToText(server.ValidatorAddress().serverPort), "wrong"), "refuses the login key"},
        {"vorlen-validator", login(ToText(server.ValidatorAddress().serverPort), key),
         "The content has no readable GameSettings", withoutSettings.Url()},
        {"vorlen-replay", {}, "Can't find saved battle record"},
        {"vorlen-replay", {}, "The content has no readable GameSettings", withoutSettings.Url()}};
    for (const auto& each : cases) {
        Program program(each.name, folder / "device", each.storage.empty() ? server.Url() : each.storage,
                        each.arguments);
        // The complaint is added to the message because the loop alone would not tell which case
        // failed.
        EXPECT_EQ(program.Wait(), 1) << each.complaint;
        EXPECT_THAT(program.Output(), HasSubstr(each.complaint));
    }
}

struct HeadlessReplayTest : ClientTest {
    void LaunchStalemate(std::vector<BattleObjectives> enemyWinReasons) {
        // Only the enemy's reasons to win vary. The player gets none, and the end tick is the
        // largest possible, so the record itself does not cut the battle short. The file must be
        // in place before Launch, for the scenario to find it.
        const BattleRecord record{.battlefieldLink = LinkToBattlefield("meadow"),
                                  .cardGeneratorLink = LinkToCardGenerator("standard"),
                                  .enemyData = {.winReasons = enemyWinReasons},
                                  .endBattleTick = INT32_MAX};
        Files::Replace(Device::DataFolder() / Format("{0}.json", BattleRecord::TypeName), ToJson(record).Compact());
        build->deploy.buildType = BuildType::Validator;
        Launch(R"("ScenarioHeadlessBase": {})");
    }

    std::optional<int> StatusAfterStalemate(std::vector<BattleObjectives> enemyWinReasons) {
        LaunchStalemate(std::move(enemyWinReasons));
        // If the time for waiting runs out, the status stays empty, which equals neither 0 nor 1,
        // so the caller's comparison fails.
        RunUntil([&] { return world.ExitStatus().has_value(); });
        return world.ExitStatus();
    }
};

TEST_F(HeadlessReplayTest, WithoutAScreenTooTheBattleBeginsOnlyAfterTheLeastLoadingTime) {
    LaunchStalemate({BattleObjectives::time_out});
    // The least loading time comes from the content, so the settings must have arrived before it
    // can be read.
    RunUntil([] { return Services::ConfigManager().GameSettings() != nullptr; });
    const float leastSeconds = Services::ConfigManager().GameSettings()->ui->minLoadingVisibility;
    // With a least time of 2 seconds, for example, no exit is allowed in the first second, and it
    // must then come within 2 more.
    EXPECT_FALSE(RunUntil([&] { return world.ExitStatus().has_value(); }, leastSeconds / 2));
    EXPECT_TRUE(RunUntil([&] { return world.ExitStatus().has_value(); }, leastSeconds));
    EXPECT_EQ(world.ExitStatus(), 0);
}

TEST_F(HeadlessReplayTest, ABattleThatRunsOutOfTimeHasItsResult) {
    // Running out of time is a reason for the enemy to win here, so the battle has a result.
    EXPECT_EQ(StatusAfterStalemate({BattleObjectives::time_out}), 0);
}

TEST_F(HeadlessReplayTest, ABattleThatNobodyCanWinIsAFailure) {
    // Without a reason to win on either side, the end of the time decides nothing.
    EXPECT_EQ(StatusAfterStalemate({}), 1);
    EXPECT_EQ(log.Take("ends without a result"), 1);
}

using LadderValidationTest = ClientTest;

TEST_F(LadderValidationTest, APlayersLadderBattleIsAccepted) {
    const TemporaryFolder folder;
    const DevServer::Server server({.dataFolder = folder / "server", .skipTutorial = true});
    Program validator("vorlen-validator", folder / "validator", server.Url(),
                      {"-ServerAddress", "127.0.0.1", "-ServerPort", ToText(server.ValidatorAddress().serverPort),
                       "-LoginKey", Files::Read(folder / "server/login-key")});
    validator.WaitForLine("Waiting for battles");

    // The client talks to the real server in this test, so the service and the content address
    // must be set before Launch.
    serverTemplate = "asset:Services/ServerAPIClient";
    build->bundles = {.bundlesStorageUrl = server.Url()};
    Launch();
    const auto waitForServer = [] {
        WaitForNetwork([] { return !Services::ServerAPIClient().WaitingForResponseState().Value(); });
    };
    // The answers come over a real connection, so the test waits for the network here instead of
    // running a fixed number of frames.
    WaitForNetwork([&] { return TakeScreens() == "Terms"; });
    waitForServer();
    // Resolving this promise closes the Terms screen and lets the login go on.
    closed.Resolve();
    NextScreens();

    IProfileManager& profile = Services::ProfileManager();
    // The battle is started from the callback, once the server has offered opponents, against the
    // first of them.
    profile.Battle().GetEnemies(false).Done(this, [&](const PvpOpponentsList& offer) {
        using namespace Meta::BattleStartDataHelper;
        Services::Scenario().GoBattle(
            ApplyPlayerSelection(GetBattleStartData_PVP(offer.players.at(0)), profile.GetPlayerArmy().GetAsDeck()));
    });
    WaitForNetwork(&TimeManager::IsPaused);
    EXPECT_THAT(NextScreens(), testing::EndsWith("Hud"));
    RunFrames(10);
    // The battle is broken off after ten frames, and the validator must accept that early end as
    // well.
    Services::BattleTracker().BreakOutOfBattle();
    waitForServer();
    EXPECT_EQ(validator.WaitForLine(""), "Accepted");
}

TEST(Programs, NoneWithoutAScreenLinksAWindowPictureOrSoundLibrary) {
    for (const char* name : {"vorlen-bot", "vorlen-validator", "vorlen-replay"}) {
        // An executable names the shared libraries it needs as plain text, so searching its bytes
        // is enough. The names are given without version or ending, so that "libSDL2" also finds
        // "libSDL2-2.0.so".
        const std::string program = Files::Read(ApplicationFolder() / "bin" / name);
        for (const char* library : {"libSDL2", "libGLES", "libopenal"}) {
            EXPECT_EQ(program.find(library), program.npos) << name << " links " << library;
        }
    }
}

}  // namespace
}  // namespace Vorlen::Testing
