#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "devserver/support/LocalServer.h"
#include "devserver/support/WirePeer.h"
#include "net/support/Messages.h"

namespace Vorlen::Testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace Client = Protobuf::Client;

constexpr auto WarmUp = 1s;
constexpr auto Measured = 4s;
/// For each player, so that a fast machine too ends in time.
constexpr size_t MostRequests = 20'000;

/// What a player asks for while looking around the fort: each is carried out on the stored profile.
std::vector<Client::ToServer> Requests() {
    std::vector<Client::ToServer> requests;
    for (const char* text : {"type: GET_QUESTS get_quests {}", "type: GET_LADDER_INFO ladder_info {}",
                             "type: FETCH_DUPLICATES_STORAGE fetch_duplicates_storage {}",
                             "type: GET_PERSONAL_DATA get_personal_data {}"}) {
        requests.push_back(MessageFrom<Client::ToServer>(text));
    }
    return requests;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()))];
}

/// Each player asks again as soon as the answer has come; the times are those of the answers, in milliseconds.
std::vector<double> Play(WirePeer& player, Clock::time_point from, Clock::time_point until) {
    static const std::vector<Client::ToServer> requests = Requests();
    std::vector<double> times;
    for (size_t request = 0; request < MostRequests; ++request) {
        const Clock::time_point asked = Clock::now();
        if (asked >= until) break;
        Ask(player, requests[request % requests.size()]);
        if (asked >= from) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    }
    return times;
}

/// A crowd of players on loopback, each on a thread of its own, against the local server in this process.
void Crowd(benchmark::State& state) {
    LocalServer server;
    server.Start();
    const auto players = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<WirePeer>> crowd;
    for (size_t player = 0; player < players; ++player) {
        crowd.push_back(LogInPlayer(server->GameAddress().serverPort, Format("player {0}", player)));
    }

    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point from = Clock::now() + WarmUp, until = from + Measured;
        std::vector<std::vector<double>> timesOf(players);
        {
            std::vector<std::jthread> threads;
            for (size_t player = 0; player < players; ++player) {
                threads.emplace_back([&, player] { timesOf[player] = Play(*crowd[player], from, until); });
            }
        }
        for (const auto& some : timesOf) times.insert(times.end(), some.begin(), some.end());
    }
    std::sort(times.begin(), times.end());
    state.counters["p50 (ms)"] = Percentile(times, 0.5);
    state.counters["p99 (ms)"] = Percentile(times, 0.99);
    state.counters["answers per second"] =
        static_cast<double>(times.size()) / std::chrono::duration<double>(Measured).count();
}
BENCHMARK(Crowd)->ArgName("players")->Arg(20)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Vorlen::Testing
