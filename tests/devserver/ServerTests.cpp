/*
 * Plays the real client against a local server and checks what a player would notice: pushes,
 * answers, rewards, sessions and linked accounts. The fixture's subscriptions copy pushed state
 * into `gold`, `player` and `replayUrl`, so a test can compare them before and after a request. A
 * test starts the server first and then logs in, because the client needs a listening port. Breaks
 * in the connection go through LoseConnection(), which returns only when the client has noticed.
 * The last two tests start the built program as a separate process instead of using the server
 * member.
 */
#include <gmock/gmock.h>

#include "data/SharedData/Battle/BattleTotalData.h"
#include "devserver/support/LocalServerTest.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"
#include "engine/device/HttpRequest.h"
#include "engine/device/support/ReservedPort.h"

namespace Vorlen::Testing {
namespace {

class ServerTest : public LocalServerTest {
protected:
    ServerTest() {
        // The pushed count is the new total and not a difference, so it replaces `gold`. Updates
        // of other resources are passed over.
        client.OnResourceUpdate.Add(this, [this](const LinkToResource& link, uint32_t count) {
            if (link.LinkedObjectId() == "Resource1") gold = count;
        });
        client.OnUserLogin.Add(this, [this](const PlayerInfo& info) { player = info; });
        client.OnBattleLogUpdate.Add(this, [this](const AttackLog& entry) { replayUrl = entry.replayUrl; });
    }

    static HttpRequest Fetch(const std::string& url) {
        HttpRequest request = HttpRequest::Get(url, SIZE_MAX);
        WaitForNetwork([&] { return request.Poll(); });
        return request;
    }

    // The second client shares `social` and, unless a test has put a temporary device in place,
    // the device too, so the server takes it for the same player. Unlike LogIn(), this does not
    // wait for the login; callers send their request at once.
    Net::ServerAPIClient& AnotherClient() {
        auto& other = *SceneObject::Create("Another")->AddComponent<Net::ServerAPIClient>();
        other.Init(social, 1);
        other.Run(server->GameAddress());
        return other;
    }

    uint32_t gold = 0;
    PlayerInfo player;
    std::string replayUrl;
};

TEST_F(ServerTest, ServesTheContentTheAddressAndReplaysAndNothingElse) {
    server.Start();
    LogIn();
    const std::string index = Files::Read(ApplicationFolder() / "content/storage_index.json");
    EXPECT_EQ(Fetch(server->Url() + "/storage_index.json").Body(), index);
    EXPECT_EQ(Fetch(server->Url() + "/77/storage_index.json").Body(), index);
    EXPECT_EQ(ParseJson<ServerAddress>(Fetch(server->Url() + "/77/server.json").Body()).value().serverPort,
              server->GameAddress().serverPort);
    // No battle was fought here, so the address must have come with a battle log entry that the
    // login itself brought.
    EXPECT_FALSE(ParseJson<BattleRecord>(Fetch(replayUrl).Body()).value().deferredSpawns.empty());

    // Percent signs hide dots and slashes: `%2e%2e` decodes to `..` and `%2f` to `/`, so
    // `/1/..%2fresources.bundle` would climb out of its folder if it were decoded and followed. An
    // HTTP error is expected for each path.
    for (const char* path : {"/", "/missing.bundle", "/%2e%2e/resources.bundle", "/1/..%2fresources.bundle",
                             "/%2fetc%2fpasswd", "/replays/players.db", "/replays/..%2fplayers.db"}) {
        EXPECT_TRUE(Fetch(server->Url() + path).IsHttpError()) << path;
    }
}

TEST_F(ServerTest, PushesComeBeforeTheAnswerAndARefusalChangesNothing) {
    server.Start();
    LogIn();
    const uint32_t before = gold;
    uint32_t inCallback = 0;
    // The callback runs when the answer arrives and notes the gold at that moment. Had the push
    // come after the answer, it would still see the old amount and the next check would fail.
    ResultOf(client.BuyBuilding(LinkToUnit("Humanity/wall")).Done(this, [&] { inCallback = gold; }));
    EXPECT_LT(inCallback, before);

    EXPECT_THAT(FailureOf(client.BuyBuilding(LinkToUnit("Humanity/headquarters"))),
                testing::StartsWith("typed answer"));
    server->RefuseNextRequest();
    EXPECT_NE(FailureOf(client.BuyBuilding(LinkToUnit("Humanity/wall"))), "");
    // Compared with the amount after the one successful purchase, so this covers both refusals
    // above.
    EXPECT_EQ(gold, inCallback);
}

TEST_F(ServerTest, AReportWhoseAnswerWasLostIsAnsweredAgainAndRewardsOnce) {
    server.Start();
    LogIn();
    const uint32_t before = gold;
    const uint64_t id = ResultOf(client.StartBattle({.battleType = BattleType::Challenge})).battleId;

    IPromise<BattleResult> report;
    server->LoseNextAnswer();
    // The server handles the report but its answer gets lost, so the promise is still open when
    // the connection goes. The same promise has to be fulfilled after the next login.
    LoseConnection([&] { report = client.FinishBattle(id, {.endData = {.resultType = BattleResultType::Victory}}); });
    LogIn();
    const uint32_t reward = ResultOf(report).drop.at(0).quantity;
    // A report counted twice would give `before + 2 * reward`.
    EXPECT_EQ(gold, before + reward);
}

TEST_F(ServerTest, AReportSignedBeforeARestartStillCounts) {
    server.Start();
    LogIn();
    const uint64_t id = ResultOf(client.StartBattle({.battleType = BattleType::Challenge})).battleId;
    IPromise<BattleResult> report;
    // The server stops before the report is made, so the report can only reach the server started
    // below, which must still accept a battle id given out by its predecessor.
    LoseConnection([&] {
        server.Stop();
        report = client.FinishBattle(id, {.endData = {.resultType = BattleResultType::Victory}});
    });
    server.Start();
    LogIn();
    EXPECT_EQ(FailureOf(report), "");
    EXPECT_EQ(player.GetSessionNumber(), 2);
}

TEST_F(ServerTest, ASecondLoginTellsTheFirstAndLeavesItOpenButPowerless) {
    server.Start();
    LogIn();
    bool told = false;
    client.OnAnotherLoginDetected.Add(this, [&] { told = true; });
    client.OnConnectionError.Add(this, [] { ADD_FAILURE(); });
    auto& second = AnotherClient();
    // Without this wait the first client's request could overtake the second login and still
    // succeed.
    WaitForNetwork([&] { return told; });
    EXPECT_NE(FailureOf(client.SetPlayerName("First")), "");
    EXPECT_EQ(FailureOf(second.SetPlayerName("Second")), "");
}

TEST_F(ServerTest, ALinkedAccountBringsItsPlayerOnlyToADeviceWithItsProof) {
    server.Start();
    LogIn();
    client.SetPlayerName("Ann");
    const LinkAccountResult linked = ResultOf(client.LinkAccount(AccountType::Google, "ann@example"));
    EXPECT_TRUE(linked.success);

    // Read before the temporary device takes over, since the search through the files at the end
    // needs the first device's id.
    const std::string firstDevice = Device::UniqueId();
    const Testing::TemporaryDevice secondDevice;
    // The account is taken, and without the proof the answer does not even give away the name of
    // the player who holds it.
    const LinkAccountResult taken = ResultOf(AnotherClient().LinkAccount(AccountType::Google, "ann@example"));
    EXPECT_FALSE(taken.success);
    EXPECT_EQ(taken.existingAccountName, "");
    social.proof = linked.accountProof;
    EXPECT_EQ(ResultOf(AnotherClient().LinkAccount(AccountType::Google, "ann@example")).existingAccountName, "Ann");

    // From here on a new client finds an account already signed in, so its login alone decides
    // which player it gets: the linked one with the right proof, another with a wrong one.
    social.account = Deferred<AccountType, std::string>::Resolved(AccountType::Google, "ann@example");
    EXPECT_THAT(ResultOf(AnotherClient().GetPersonalData()), testing::HasSubstr("Ann"));
    social.proof = "guess";
    EXPECT_THAT(ResultOf(AnotherClient().GetPersonalData()), testing::Not(testing::HasSubstr("Ann")));

    // Neither the device's id, the account's nor the proof may stand readable in the stored files.
    for (const auto& file : std::filesystem::directory_iterator(server.options.dataFolder)) {
        EXPECT_THAT(Files::Read(file),
                    testing::Not(testing::AnyOf(testing::HasSubstr(firstDevice), testing::HasSubstr("ann@"),
                                                testing::HasSubstr(linked.accountProof))));
    }
}

TEST_F(ServerTest, TheProgramKeepsProgressThroughAKillAndStopsCleanly) {
    const TemporaryFolder data;
    // The game port is fixed for both runs because the client is told the address only once and
    // has to find the second program there by itself.
    const ReservedPort port;
    const auto run = [&] {
        return Program("vorlen-devserver", data.Path(), "",
                       {"--data", data.Path(), "--port", "0", "--game-port", std::to_string(port.Get())});
    };
    Program first = run();
    first.WaitForLine("game 127.0.0.1:");
    client.Run({"127.0.0.1", port.Get()});
    EXPECT_EQ(FailureOf(client.SetPlayerName("Survivor")), "");
    EXPECT_TRUE(player.IsFirstSession());
    // SIGKILL leaves no chance to save on the way out, so the name must have been stored by the
    // time its request was answered.
    LoseConnection([&] { first.End(SIGKILL); });

    Program second = run();
    second.WaitForLine("game");
    EXPECT_EQ(FailureOf(client.GetQuests()), "");
    EXPECT_EQ(player.displayName, "Survivor");
    // Zero means that the program handled the signal and left by itself; if SIGTERM had ended it,
    // End() would give -15.
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST_F(ServerTest, TheProgramRefusesPortsWhoseNeighboursDoNotFit) {
    const TemporaryFolder data;
    // The highest port is 65535. After 65533 only two are left, which is too few for `--port`;
    // after 65534 only one is left, which is too few for `--game-port`.
    for (const auto& [ports, refusal] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--port", "65533"}, "--port 65533 leaves no room for the ports after it"},
             {{"--port", "65535"}, "--port 65535 leaves no room"},
             {{"--port", "8000", "--game-port", "65534"}, "--game-port 65534 leaves no room"}}) {
        std::vector<std::string> arguments{"--data", data.Path()};
        arguments.insert(arguments.end(), ports.begin(), ports.end());
        Program program("vorlen-devserver", data.Path(), "", arguments);
        EXPECT_THAT(program.WaitForLine("leaves no room"), testing::HasSubstr(refusal));
        EXPECT_EQ(program.Wait(), 2);
    }
}

}  // namespace
}  // namespace Vorlen::Testing
