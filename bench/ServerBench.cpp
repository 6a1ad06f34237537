#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>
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

std::vector<Client::ToServer> Requests(std::initializer_list<const char*> texts) {
    std::vector<Client::ToServer> requests;
    for (const char* text : texts) requests.push_back(MessageFrom<Client::ToServer>(text));
    return requests;
}

/// What a player asks for while looking around the fort: each is carried out on the stored profile.
const std::vector<Client::ToServer> lookingAround = Requests(
    {"type: GET_QUESTS get_quests {}", "type: GET_LADDER_INFO ladder_info {}",
     "type: FETCH_DUPLICATES_STORAGE fetch_duplicates_storage {}", "type: GET_PERSONAL_DATA get_personal_data {}"});
/// Answered without the store.
const std::vector<Client::ToServer> pings = Requests({"type: PING_PONG"});
/// The largest answer of the four, the whole profile.
const std::vector<Client::ToServer> personalData = Requests({"type: GET_PERSONAL_DATA get_personal_data {}"});

double Percentile(const std::vector<double>& sorted, double fraction) {
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()))];
}

/// Each player asks again as soon as the answer has come; the times are those of the answers, in milliseconds.
std::vector<double> Play(WirePeer& player, const std::vector<Client::ToServer>& requests, Clock::time_point from,
                         Clock::time_point until) {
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
void Crowd(benchmark::State& state, const std::vector<Client::ToServer>& requests) {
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
                threads.emplace_back([&, player] { timesOf[player] = Play(*crowd[player], requests, from, until); });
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
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0;
    size_t resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// New players one after another, each of whom logs in once and leaves. What the process holds in memory then is
/// mostly the server's.
void Newcomers(benchmark::State& state) {
    LocalServer server;
    server.Start();
    state.counters["resident at the start (MB)"] = ResidentMegabytes();
    for (auto _ : state) {
        for (int64_t player = 0; player < state.range(0); ++player) {
            LogInPlayer(server->GameAddress().serverPort, Format("newcomer {0}", player));
        }
    }
    state.counters["resident (MB)"] = ResidentMegabytes();
}

void OnceInRealTime(benchmark::internal::Benchmark* crowd) {
    crowd->ArgName("players")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}
BENCHMARK_CAPTURE(Crowd, lookingAround, lookingAround)->Apply(OnceInRealTime)->Arg(20)->Arg(200);
BENCHMARK_CAPTURE(Crowd, pings, pings)->Apply(OnceInRealTime)->Arg(200);
BENCHMARK_CAPTURE(Crowd, personalData, personalData)->Apply(OnceInRealTime)->Arg(200);
BENCHMARK(Newcomers)->Apply(OnceInRealTime)->Arg(20'000);

}  // namespace
}  // namespace Vorlen::Testing
