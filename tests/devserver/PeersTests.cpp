#include <gmock/gmock.h>

#include <malloc.h>
#include <poll.h>
#include <fstream>
#include <future>
#include <thread>

#include "devserver/support/LocalServer.h"
#include "devserver/support/WirePeer.h"
#include "engine/base/Files.h"
#include "engine/base/support/LogCatcher.h"
#include "net/Protobuf/battlebot.pb.h"
#include "net/Protobuf/client.pb.h"
#include "net/Protobuf/validator.pb.h"
#include "net/support/Messages.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono_literals;
namespace Bot = Protobuf::BattleBot;
namespace Client = Protobuf::Client;
namespace Validator = Protobuf::Validator;

int ThreadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return 0;
}

/// Asks the content port for a path, on a connection of its own, and gives the first line of the answer. Throws when
/// none comes within a wire peer's patience.
std::string FirstLineFrom(uint16_t port, const std::string& path) {
    TcpSocket socket;
    socket.Connect("127.0.0.1", port);
    socket.Write(Format("GET {0} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path));
    pollfd wait{socket.Descriptor().Get(), POLLIN, 0};
    if (poll(&wait, 1, std::chrono::milliseconds(WirePeer::patience).count()) != 1) {
        throw std::runtime_error("The content port did not answer in time");
    }
    std::array<char, 4096> chunk;
    const std::string answer(chunk.data(), socket.Read(chunk));
    return answer.substr(0, answer.find("\r\n"));
}

/// Sends one request after another on its own thread, and reads nothing, until the server hangs up or this goes.
class Flood {
public:
    Flood(WirePeer& peer, const Client::ToServer& request)
        : peer(peer), thread([this, frame = Net::MakeFrame(request)] {
              while (this->peer.SendBytes(frame)) {
              }
              hungUp.set_value();
          }) {}
    ~Flood() { peer.Interrupt(); }

    /// Without reading, which would relieve the server.
    bool WaitForHangUp() const { return hasEnded.wait_for(WirePeer::patience) == std::future_status::ready; }

private:
    WirePeer& peer;
    std::promise<void> hungUp;
    std::future<void> hasEnded = hungUp.get_future();
    std::jthread thread;
};

/// Peers that misbehave, against the local server in the test's process.
class PeersTest : public testing::Test {
protected:
    uint16_t GamePort() { return server->GameAddress().serverPort; }
    uint16_t ContentPort() const { return server.options.httpPort; }

    std::vector<std::unique_ptr<WirePeer>> SilentPeers(uint16_t port, int count) const {
        std::vector<std::unique_ptr<WirePeer>> peers;
        for (int peer = 0; peer < count; ++peer) peers.push_back(std::make_unique<WirePeer>(port));
        return peers;
    }
    std::string Key() const { return Files::Read(server.options.dataFolder / "login-key"); }

    std::unique_ptr<WirePeer> Player(const std::string& device, bool hasSmallBuffer = false) {
        return LogInPlayer(GamePort(), device, hasSmallBuffer);
    }

    static const Client::ToServer& Quests() {
        static const auto request = MessageFrom<Client::ToServer>("type: GET_QUESTS get_quests {}");
        return request;
    }

    LogCatcher log;
    LocalServer server;
};

TEST_F(PeersTest, APlayerWhoNeverReadsIsHungUpOnAloneAndHoldsUpNoOne) {
    server.options.limits.queuedBytes = 65'536;
    server.Start();
    const auto greedy = Player("greedy", true);
    const Flood flood(*greedy, Quests());

    const auto polite = Player("polite");
    for (int request = 0; request < 20; ++request) EXPECT_TRUE(Ask(*polite, Quests()).has_get_quests());
    EXPECT_TRUE(flood.WaitForHangUp());
    EXPECT_TRUE(Ask(*polite, Quests()).has_get_quests());
    EXPECT_EQ(log.Take("Hung up on a peer that lets its answers pile up"), 1);
}

TEST_F(PeersTest, AValidatorThatStopsReadingIsHungUpOnAndHoldsUpNoBattle) {
    server.options.limits.queuedBytes = 65'536;
    server.Start();
    WirePeer validator(server->ValidatorAddress().serverPort, true);
    validator.Send(MessageFrom<Validator::ToServer>(Format("type: LOGIN login {{ key: '{0}' }", Key())));
    Validator::ToValidator welcome;
    ASSERT_TRUE(validator.Receive(welcome) && welcome.has_login());

    WirePeer bot(server->BotAddress().serverPort);
    Bot::ToBattleBot received;
    const auto next = [&](Bot::MsgType type) {
        EXPECT_TRUE(bot.Receive(received));
        EXPECT_EQ(received.type(), type);
    };
    bot.Send(MessageFrom<Bot::ToServer>(Format("type: LOGIN login {{ key: '{0}' }", Key())));
    next(Bot::LOGIN);
    next(Bot::LETS_BATTLE);
    Bot::ToServer report = MessageFrom<Bot::ToServer>("type: FINISH_BATTLE");
    report.mutable_finish_battle()->set_replay_data(std::string(500'000, 'r'));
    for (int battle = 0; battle < 30; ++battle) {
        bot.Send(MessageFrom<Bot::ToServer>("type: START_BATTLE start_battle {}"));
        next(Bot::START_BATTLE);
        report.mutable_finish_battle()->set_battle_id(received.start_battle().battle_id());
        bot.Send(report);
        next(Bot::FINISH_BATTLE);
        next(Bot::LETS_BATTLE);
    }
    EXPECT_TRUE(validator.WaitForHangUp());
    EXPECT_EQ(log.Take("Hung up on a peer that lets its answers pile up"), 1);
}

TEST_F(PeersTest, PastTheLimitNewConnectionsAreTurnedAwayAtOnce) {
    server.options.limits.connections = 4;
    server.Start();
    auto first = Player("first");
    std::vector<std::unique_ptr<WirePeer>> crowd;
    const auto gather = [&] {
        for (int peer = 0; peer < 30; ++peer) {
            crowd.push_back(std::make_unique<WirePeer>(GamePort()));
            crowd.back()->SendBytes(std::string("\0\0\1\0", 4));  // Half a frame, or less.
        }
        for (size_t peer = std::max<size_t>(crowd.size() - 30, 3); peer < crowd.size(); ++peer) {
            EXPECT_TRUE(crowd[peer]->WaitForHangUp()) << peer;
        }
    };
    gather();
    const int threads = ThreadCount();
    gather();
    for (size_t peer = 0; peer < 3; ++peer) EXPECT_FALSE(crowd[peer]->WaitForHangUp(100ms)) << peer;
    // A thread for each turned-away peer would add 30; the test's process may still start a few threads of its own.
    EXPECT_LT(ThreadCount(), threads + 10);
    EXPECT_EQ(log.Take("Turning connections away"), 1);

    first.reset();
    const std::unique_ptr<WirePeer> newcomer = [&] {
        // The server notices the hang-up in its own time.
        for (int attempt = 0;; ++attempt) {
            try {
                return Player("newcomer");
            } catch (const std::runtime_error&) {
                if (attempt == 100) throw;
            }
        }
    }();
    EXPECT_TRUE(Ask(*newcomer, Quests()).has_get_quests());
}

TEST_F(PeersTest, QuietPeersAndStalledFramesAreHungUpOnButPingsAndLoggedInServicesAreNot) {
    server.options.limits.idle = 500ms;
    server.options.limits.stall = 500ms;
    server.Start();
    WirePeer silent(GamePort());
    WirePeer halfFrame(GamePort());
    halfFrame.SendBytes(std::string("\0\0\0\x20", 4) + "some");
    WirePeer trickle(GamePort());
    trickle.SendBytes(std::string("\0\0\0\x20", 4));
    WirePeer validator(server->ValidatorAddress().serverPort);
    validator.Send(MessageFrom<Validator::ToServer>(Format("type: LOGIN login {{ key: '{0}' }", Key())));
    const auto player = Player("pinging");

    // A byte of the frame every 100 ms is not enough; a ping every 100 ms is.
    for (int step = 0; step < 10; ++step) {
        trickle.SendBytes("x");
        EXPECT_TRUE(Ask(*player, Client::ToServer()).has_pingpong());
        std::this_thread::sleep_for(100ms);
    }
    for (WirePeer* peer : {&silent, &halfFrame, &trickle}) EXPECT_TRUE(peer->WaitForHangUp());
    Validator::ToValidator welcome;
    EXPECT_TRUE(validator.Receive(welcome) && welcome.has_login());
    EXPECT_FALSE(validator.WaitForHangUp(100ms));
    EXPECT_EQ(log.Take("Hung up on a peer that stayed silent"), 1);
    EXPECT_EQ(log.Take("Hung up on a peer that stalled in the middle of a frame"), 2);
}

TEST_F(PeersTest, BeforeItLogsInAPeerMaySendNoLargeFrameButAfterItUpToTheProtocolsLimit) {
    server.Start();
    WirePeer stranger(GamePort());
    // A frame of 1 MiB is declared, and most of it sent.
    stranger.SendBytes(std::string("\0\x10\0\0", 4) + std::string(200'000, 'x'));
    EXPECT_TRUE(stranger.WaitForHangUp());
    EXPECT_EQ(log.Take("Hung up on a peer that sent a large frame before logging in"), 1);

    const auto player = Player("player");
    auto report = MessageFrom<Client::ToServer>("type: FINISH_BATTLE");
    report.mutable_finish_battle()->set_replay_data(std::string(Net::maxBufferSize - 100, 'r'));
    log.Allow("Cannot answer FINISH_BATTLE");
    EXPECT_EQ(Ask(*player, report).type(), Client::FINISH_BATTLE);
}

TEST_F(PeersTest, PlayersWhoHaveLeftAreKeptInTheStoreAlone) {
    server.Start();
    const auto comeAndGo = [&](int from, int to) {
        for (int player = from; player < to; ++player) Player(Format("player {0}", player));
    };
    // The store's own cache fills up first.
    comeAndGo(0, 200);
    const size_t before = mallinfo2().uordblks;
    comeAndGo(200, 700);
    // Kept in memory, each new player would take some 20 KB.
    EXPECT_LT(mallinfo2().uordblks, before + 4'000'000) << (mallinfo2().uordblks - before);
    const auto back = Player("player 7");
    EXPECT_EQ(Ask(*back, MessageFrom<Client::ToServer>("type: GET_PERSONAL_DATA get_personal_data {}")).type(),
              Client::GET_PERSONAL_DATA);
}

TEST_F(PeersTest, SilentPeersOnTheContentPortHoldUpNoOneElse) {
    // Longer than a fetch's patience: no fetch may wait for a silent peer to be hung up on.
    server.options.limits.request = 30s;
    server.Start();
    const auto silent = SilentPeers(ContentPort(), 100);
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/server.json"), "HTTP/1.1 200 OK");
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/storage_index.json"), "HTTP/1.1 200 OK");
}

TEST_F(PeersTest, TheContentPortHangsUpOnSilentPeersAndPastItsBoundServesTheRestInTurn) {
    server.options.limits.connections = 2;
    server.options.limits.request = 1s;
    server.Start();
    const auto silent = SilentPeers(ContentPort(), 5);
    auto fetch = std::async(std::launch::async, [&] { return FirstLineFrom(ContentPort(), "/7/server.json"); });
    // Two at a time, each hung up on after its second.
    for (const auto& peer : silent) EXPECT_TRUE(peer->WaitForHangUp(4s));
    EXPECT_EQ(fetch.get(), "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace Vorlen::Testing
