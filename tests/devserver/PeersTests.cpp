#include <gmock/gmock.h>

#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "devserver/support/LocalServer.h"
#include "devserver/support/WirePeer.h"
#include "engine/base/Files.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/base/support/TemporaryFolder.h"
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

/// Sends a request to the content port, on a connection of its own, and gives the whole answer. Throws when it does not
/// come within a wire peer's patience.
std::string Exchange(uint16_t port, const std::string& request) {
    TcpSocket socket;
    socket.Connect("127.0.0.1", port);
    socket.Write(request);
    const auto deadline = std::chrono::steady_clock::now() + WirePeer::patience;
    std::string answer;
    std::array<char, 65'536> chunk;
    for (;;) {
        pollfd wait{socket.Descriptor().Get(), POLLIN, 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (poll(&wait, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) != 1) {
            throw std::runtime_error("The content port did not answer in time");
        }
        const size_t count = socket.Read(chunk);
        if (count == 0) return answer;
        answer.append(chunk.data(), count);
    }
}

std::string FetchFrom(uint16_t port, const std::string& path) {
    return Exchange(port, Format("GET {0} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path));
}

std::string FirstLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

std::string FirstLineFrom(uint16_t port, const std::string& path) {
    return FirstLine(FetchFrom(port, path));
}

/// Holds connections to a port that never log in: some silent, some that send a byte of a request every 2 s, as long
/// as it lives. Those that the server hangs up on stay away.
class Crowd {
public:
    Crowd(uint16_t port, std::string_view request, int count) : request(request) {
        for (int peer = 0; peer < count; ++peer) silent.push_back(std::make_unique<WirePeer>(port));
        for (int peer = 0; peer < count; ++peer) trickling.push_back(std::make_unique<WirePeer>(port));
    }

    /// One more byte from each that trickles.
    void Trickle() {
        for (const auto& peer : trickling) peer->SendBytes(request.substr(sent % request.size(), 1));
        ++sent;
    }

private:
    std::string request;
    size_t sent = 0;
    std::vector<std::unique_ptr<WirePeer>> silent, trickling;
};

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

TEST_F(PeersTest, ACrowdThatNeverLogsInTurnsAwayOnlyItself) {
    server.options.limits.newcomers = 4;
    server.Start();
    std::vector<std::unique_ptr<WirePeer>> crowd;
    const auto gather = [&] {
        for (int peer = 0; peer < 30; ++peer) {
            crowd.push_back(std::make_unique<WirePeer>(GamePort()));
            crowd.back()->SendBytes(std::string("\0\0\1\0", 4));  // Half a frame, or less.
        }
        // The last four of them keep their places.
        for (size_t peer = crowd.size() - 30; peer < crowd.size() - 4; ++peer) {
            EXPECT_TRUE(crowd[peer]->WaitForHangUp()) << peer;
        }
    };
    gather();
    const int threads = ThreadCount();
    gather();
    // A thread for each peer hung up on would add 30; the test's process may still start a few threads of its own.
    EXPECT_LT(ThreadCount(), threads + 10);
    EXPECT_EQ(log.Take("Hanging up on the newcomers that have waited longest"), 1);

    const auto newcomer = Player("newcomer");
    EXPECT_TRUE(crowd[crowd.size() - 4]->WaitForHangUp());
    for (size_t peer = crowd.size() - 3; peer < crowd.size(); ++peer) {
        EXPECT_FALSE(crowd[peer]->WaitForHangUp(100ms)) << peer;
    }
    const auto more = SilentPeers(GamePort(), 10);
    EXPECT_TRUE(Ask(*newcomer, Quests()).has_get_quests());
    EXPECT_TRUE(Ask(*Player("another"), Quests()).has_get_quests());
}

TEST_F(PeersTest, PastThePlacesOfPlayersALoginIsHungUpOn) {
    server.options.limits.connections = 2;
    server.Start();
    const auto first = Player("first");
    const auto second = Player("second");
    EXPECT_THROW(Player("third"), std::runtime_error);
    EXPECT_EQ(log.Take("all 2 places are taken"), 1);
    EXPECT_TRUE(Ask(*first, Quests()).has_get_quests());
    // Logging in again keeps the place.
    first->Send(MessageFrom<Client::ToServer>("type: LOGIN login { device_id: 'first' build_number: 1 }"));
    EXPECT_TRUE(Ask(*first, std::nullopt).has_login());
}

TEST_F(PeersTest, PeersThatDoNotLogInInTimeAreHungUpOnWhateverTheySendButPlayersMayStaySilent) {
    server.options.limits.arrival = 600ms;
    server.options.limits.stall = 300ms;
    server.Start();
    WirePeer silent(GamePort());
    WirePeer pinging(GamePort());
    WirePeer halfFrame(GamePort());
    halfFrame.SendBytes(std::string("\0\0\0\x20", 4) + "some");
    WirePeer trickle(GamePort());
    trickle.SendBytes(std::string("\0\0\0\x20", 4));
    WirePeer validator(server->ValidatorAddress().serverPort);
    validator.Send(MessageFrom<Validator::ToServer>(Format("type: LOGIN login {{ key: '{0}' }", Key())));
    WirePeer bot(server->BotAddress().serverPort);
    bot.Send(MessageFrom<Bot::ToServer>(Format("type: LOGIN login {{ key: '{0}' }", Key())));
    const auto player = Player("silent player");

    // A byte of the frame every 100 ms is not enough, nor is a ping every 100 ms.
    for (int step = 0; step < 10; ++step) {
        trickle.SendBytes("x");
        pinging.Send(Client::ToServer());
        std::this_thread::sleep_for(100ms);
    }
    for (WirePeer* peer : {&silent, &pinging, &halfFrame, &trickle}) EXPECT_TRUE(peer->WaitForHangUp());
    EXPECT_EQ(log.Take("Hung up on a peer that did not log in in time"), 2);
    EXPECT_EQ(log.Take("Hung up on a peer that stalled in the middle of a frame"), 2);

    EXPECT_TRUE(Ask(*player, Quests()).has_get_quests());
    Validator::ToValidator welcome;
    EXPECT_TRUE(validator.Receive(welcome) && welcome.has_login());
    EXPECT_FALSE(validator.WaitForHangUp(100ms));
    Bot::ToBattleBot letsBattle;
    EXPECT_TRUE(bot.Receive(letsBattle) && bot.Receive(letsBattle));
    EXPECT_EQ(letsBattle.type(), Bot::LETS_BATTLE);
    EXPECT_FALSE(bot.WaitForHangUp(100ms));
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

// A new player's way in takes well under 2 s, and a sanitizer slows every step of it; either bound is short of the 5 s
// that a crowd's peers have to log in, so that a newcomer who waited for them to be cut would not pass. The build
// takes the thread sanitizer's own mark away for protobuf's sake and leaves the standard library's.
#if defined(__SANITIZE_ADDRESS__) || defined(_GLIBCXX_TSAN)
constexpr auto wayIn = 4s;
#else
constexpr auto wayIn = 2s;
#endif

TEST_F(PeersTest, WhileCrowdsThatNeverLogInHoldEveryPortANewPlayerLogsInAndFetchesTheContentAtOnce) {
    server.Start();
    const std::string frame = Net::MakeFrame(Quests());
    std::vector<Crowd> crowds;
    for (const uint16_t port : {GamePort(), server->BotAddress().serverPort, server->ValidatorAddress().serverPort}) {
        crowds.emplace_back(port, frame, 300);
    }
    crowds.emplace_back(ContentPort(), "GET /7/server.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 300);
    const std::jthread trickle([&crowds](const std::stop_token& stop) {
        for (int tick = 0; !stop.stop_requested(); ++tick) {
            if (tick % 20 == 0) std::ranges::for_each(crowds, &Crowd::Trickle);
            std::this_thread::sleep_for(100ms);
        }
    });

    const auto started = std::chrono::steady_clock::now();
    const auto player = Player("newcomer");
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/server.json"), "HTTP/1.1 200 OK");
    for (const auto& file : std::filesystem::directory_iterator(ApplicationFolder() / "content")) {
        if (!file.is_regular_file()) continue;
        const std::string answer = FetchFrom(ContentPort(), "/7/" + file.path().filename().string());
        EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, file.file_size()) << file.path();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, wayIn);
    EXPECT_TRUE(Ask(*player, Quests()).has_get_quests());
}

TEST_F(PeersTest, SilentPeersOnTheContentPortHoldUpNoOneElse) {
    // Longer than a fetch's patience: no fetch may wait for a silent peer to be hung up on.
    server.options.limits.arrival = 30s;
    server.Start();
    const auto silent = SilentPeers(ContentPort(), 100);
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/server.json"), "HTTP/1.1 200 OK");
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/storage_index.json"), "HTTP/1.1 200 OK");
}

TEST_F(PeersTest, TheContentPortHangsUpOnRequestsThatTrickleAndPastItsPlacesOnThoseThatWaitedLongest) {
    server.options.limits.newcomers = 2;
    server.options.limits.arrival = 1s;
    server.Start();
    WirePeer trickle(ContentPort());
    const auto started = std::chrono::steady_clock::now();
    // A byte every 100 ms, each well within the bound, never makes a request whole.
    for (const char byte : std::string("GET /7/server.json HTTP/1.1\r\n")) {
        if (!trickle.SendBytes(std::string(1, byte))) break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(trickle.WaitForHangUp());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);

    // Each is served on a thread of its own, which may take its place late: which of them lose theirs can vary.
    const auto silent = SilentPeers(ContentPort(), 5);
    const auto hungUp = [&] {
        return std::ranges::count_if(silent, [](const auto& peer) { return peer->WaitForHangUp(50ms); });
    };
    EXPECT_EQ(hungUp(), 3);
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/server.json"), "HTTP/1.1 200 OK");
    EXPECT_EQ(hungUp(), 4);
}

TEST_F(PeersTest, TheContentPortsThreadsHaveEndedWhenItStops) {
    // What a request's thread leaves to be undone at its end, as its thread-local state is, is undone slowly here.
    static std::atomic<bool> hasEnded = false;
    struct Lingering {
        ~Lingering() {
            std::this_thread::sleep_for(500ms);
            hasEnded = true;
        }
    };
    server.options.onRequest = [](const std::string&) { thread_local const Lingering lingering; };
    server.Start();
    EXPECT_EQ(FirstLineFrom(ContentPort(), "/7/storage_index.json"), "HTTP/1.1 200 OK");
    server.Stop();
    EXPECT_TRUE(hasEnded);
}

TEST_F(PeersTest, TheContentPortRefusesAtOnceARequestThatWouldBringABody) {
    // Longer than a fetch's patience: no refusal may wait for a body to come.
    server.options.limits.arrival = 30s;
    server.Start();
    const std::string head = " /7/server.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string body(65'536, 'b');
    const std::vector<std::pair<std::string, std::string>> cases{
        {"POST" + head + "Content-Length: 4294967296\r\n\r\n" + body, "HTTP/1.1 405 Method Not Allowed"},
        {"POST" + head + "\r\n" + body, "HTTP/1.1 405 Method Not Allowed"},
        {"PUT" + head + "Transfer-Encoding: chunked\r\n\r\n10000\r\n" + body, "HTTP/1.1 405 Method Not Allowed"},
        {"GET" + head + "Content-Length: 4294967296\r\n\r\n" + body, "HTTP/1.1 413 Payload Too Large"},
        {"GET" + head + "Transfer-Encoding: chunked\r\n\r\n10000\r\n" + body, "HTTP/1.1 413 Payload Too Large"},
        {"GET" + head + "Content-Length: 0\r\n\r\n", "HTTP/1.1 200 OK"},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(FirstLine(Exchange(ContentPort(), request)), status) << request.substr(0, request.find("\r\n\r\n"));
    }
}

TEST_F(PeersTest, TheContentPortHangsUpOnAPeerThatTakesItsAnswerMoreSlowlyThanTheLeastRate) {
    // The game's content, and a file so large that what the system holds for a peer is a small part of it.
    const TemporaryFolder application;
    create_directory_symlink(ApplicationFolder() / "content", application / "packed");
    create_directory(application / "content");
    for (const auto& file : std::filesystem::directory_iterator(application / "packed")) {
        create_symlink(file.path(), application / "content" / file.path().filename());
    }
    create_symlink(ApplicationFolder() / BuiltInResources::FileName, application / BuiltInResources::FileName);
    constexpr size_t size = 64 << 20;
    std::ofstream(application / "content" / "large.bin").put('x');
    resize_file(application / "content" / "large.bin", size);
    server.options.applicationFolder = application.Path();
    server.options.limits.answer = 500ms;
    server.options.limits.answerRate = 16 << 20;
    server.Start();

    TcpSocket slow;
    slow.Connect("127.0.0.1", ContentPort());
    // Else the system would hold tens of megabytes for it.
    const int buffer = 1 << 20;
    setsockopt(slow.Descriptor().Get(), SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    slow.Write("GET /7/large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::array<char, 65'536> chunk;
    const auto take = [&] {
        pollfd wait{slow.Descriptor().Get(), POLLIN, 0};
        if (poll(&wait, 1, 10'000) != 1) throw std::runtime_error("The content port neither sent nor hung up");
        return slow.Read(chunk);
    };
    // Some 3 MB a second, which keeps each write well within `answer`, until the server hangs up: the whole answer may
    // take 4.5 s from the request, however late the server reads it, and half the file would take 10 s.
    size_t received = 0;
    while (received < size / 2) {
        const size_t count = take();
        if (count == 0) break;
        received += count;
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(received, size / 2) << received;
    EXPECT_GT(FetchFrom(ContentPort(), "/7/large.bin").size(), size);
}

}  // namespace
}  // namespace Vorlen::Testing
