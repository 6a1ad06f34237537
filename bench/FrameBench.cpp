#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "battle/support/SampleBattles.h"
#include "engine/backend/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "presentation/support/WatchedBattleTest.h"

namespace Vorlen::Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 30;
constexpr int WarmUpFrames = 300;
constexpr int MeasuredFrames = 300;
/// The software renderer would otherwise draw with a thread for each core, and the row would follow the machine.
constexpr int RendererThreads = 4;

/// The seconds that `work` keeps this thread busy, whatever else the processor has to do.
double BusyTime(const auto& work) {
    const auto now = [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec + time.tv_nsec * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// An attack on the largest fort, in front of the camera, with both sides kept at their unit limits.
class CrowdedBattle : public WatchedBattleTest {
public:
    CrowdedBattle() {
        Log::SetConsoleLevel(std::nullopt);
        log.Allow("");
        ChooseSample([](LooseContent& content) { return AttackOn(content, "citadel", SampleArmy(content, 6), 1); });
        data.playerData.winReasons = {};
        data.enemyData.winReasons = {BattleObjectives::time_out};
        for (const UnitState& state : data.playerData.states.GetStates()) {
            if (!bundles.GetByLink<Unit>(state.linkToUnit)->isGorlass) kinds.push_back(state.linkToUnit);
        }
        ShowLand("Meadow");
        LookAt({10, 0, 0});
        Start();
        battle->Step();  // Slots are counted from the first tick on.
    }

    void Advance() {
        Reinforce(Left, Tracker().Settings().playerUnitSpawnLimit, -5);
        Reinforce(Right, Tracker().Settings().enemyUnitSpawnLimit, 20);
        RunFrame(FrameSeconds);
    }

    size_t UnitCount() { return Tracker().Units().size(); }

    Window window{"Bench", 1280, 720, Window::Kind::Offscreen};

private:
    void TestBody() override {}

    void Reinforce(Factions side, int limit, int x) {
        for (; Tracker().GetActiveUnitsCount(side) < limit; ++squads) {
            Place(side, kinds[squads % kinds.size()].LinkedObjectId(), {x, 0, squads * 7 % 25 - 12});
        }
    }

    std::vector<LinkToUnit> kinds;
    int squads = 0;
};

/// A whole frame at 1280x720, without the HUD. The argument is the quality level.
void BattleFrame(benchmark::State& state) {
    setenv("LP_NUM_THREADS", std::to_string(RendererThreads).c_str(), 1);
    CrowdedBattle battle;
    Screen::SetQualityLevel(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < WarmUpFrames; ++frame) battle.Advance();
    battle.window.Capture();
    battle.window.Present();

    FrameCost worst;
    double gameSeconds = 0;
    for (auto _ : state) {
        gameSeconds += BusyTime([&] { battle.Advance(); });
        Graphics::Current().Render();
        const FrameCost cost = battle.window.Present();
        worst = {std::max(worst.drawCalls, cost.drawCalls), std::max(worst.triangles, cost.triangles)};
    }
    state.counters["renderer_threads"] = RendererThreads;
    state.counters["units"] = battle.UnitCount();
    state.counters["most_draw_calls"] = worst.drawCalls;
    state.counters["most_triangles"] = worst.triangles;
    state.counters["game_and_scene_ms"] = gameSeconds * 1000 / MeasuredFrames;
    state.counters["frames"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BattleFrame)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(MeasuredFrames);

}  // namespace
}  // namespace Vorlen::Testing
