/*
 * Times two path searches over the same small field, PlainPathSearch and
 * BattleNavigation::BuildPath, and counts what each allocates. Both get the same navigation, start
 * and target, so the two rows of a pair differ only in the search. The field is set up once,
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "battle/BattleNavigation/BattleNavigation.h"
#include "battle/support/PlainPathSearch.h"
#include "data/SharedData/Config/GameSettings.h"
#include "support/Allocations.h"

namespace Vorlen::Testing {
namespace {

constexpr Vector3Int Start{64, 0, 0};
constexpr Vector3Int FarLeft{-64, 0, 10};
constexpr Vector3Int UnderARock{40, 0, -15};

void Path(benchmark::State& state, bool plain, Vector3Int target) {
    // The corner lies one below the target on both axes, at 39, -16, so a rock of 2 by 2 has
    // UnderARock at its centre.
    const BattleFieldObstacle rock{{UnderARock.x - 1, UnderARock.z - 1, 2, 2}};
    Battle::BattleNavigation navigation;
    navigation.Init(GameSettingsBattle(), {&rock, 1});

    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        try {
            benchmark::DoNotOptimize(plain ? PlainPathSearch(navigation, Start, target).size()
                                           : navigation.BuildPath(Start, target).size());
        } catch (const std::logic_error&) {
            // The search for an unwalkable target is meant to fail.
        }
        // Reached after a throw too, so a failed search is counted like a successful one.
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Path, LongLeftward_Plain, true, FarLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Path, LongLeftward_Ours, false, FarLeft)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Path, UnwalkableTarget_Plain, true, UnderARock)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Path, UnwalkableTarget_Ours, false, UnderARock)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vorlen::Testing
