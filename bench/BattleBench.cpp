#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/support/BattleLab.h"
#include "battle/support/SampleBattles.h"
#include "data/SharedData/Config/Card.h"
#include "support/Allocations.h"

namespace Vorlen::Testing {
namespace {

constexpr int PlayerUnits = 25;
constexpr int EnemyUnits = 100;
constexpr int TicksPerCard = 100;
constexpr int WarmUpTicks = 600;

/// A battle against the largest fort that lasts to the time limit. Fallen units are replaced at once, with every kind
/// in turn, and every card is played in turn.
class FullBattle : public Object {
public:
    FullBattle(BattleLab& lab, int divisor) : lab(lab), divisor(divisor), battle(lab.root) {
        BattleStartData data = AttackOn(lab.content, "citadel", SampleArmy(lab.content, 6), 1);
        data.playerData.winReasons = {};
        data.enemyData.winReasons = {BattleObjectives::time_out};
        std::erase_if(data.enemyData.buildings, [&, index = 0](const auto&) mutable { return index++ % divisor != 0; });
        for (const UnitState& state : data.playerData.states.GetStates()) {
            if (!lab.content.GetByLink<Unit>(state.linkToUnit)->isGorlass) kinds.push_back(state);
        }
        for (const std::string& id : lab.content.Ids(LinkToCard::Kind)) {
            if (lab.content.GetByLink<Card>(LinkToCard(id))->template_) cards.emplace_back(id);
        }

        const auto excuse = [this] { quiet = false; };
        Log::OnLine().Add(this, excuse);
        battle.tracker.OnUnitSpawned.Add(this, excuse);
        lab.root.headless = false;  // So that the battle can be stepped.
        battle.Start(data);
        battle.Step();  // Slots are counted from the first tick on.
    }

    void Play() {
        for (int tick = 0; battle.IsPlaying(); ++tick) {
            Reinforce(Factions::Left, PlayerUnits / divisor, -30);
            Reinforce(Factions::Right, EnemyUnits / divisor, 12);
            if (tick % TicksPerCard == 0) PlayCard(tick / TicksPerCard);
            unitTicks += std::ssize(battle.tracker.Units());
            Step(tick >= WarmUpTicks);
        }
    }

    int64_t unitTicks = 0;
    int64_t quietTicks = 0;
    uint64_t quietAllocations = 0;

private:
    void Reinforce(Factions side, int wanted, int x) {
        while (battle.tracker.GetActiveUnitsCount(side) < wanted - 1) {
            const Vector3 place(x, 0, squads * 7 % 31 - 15);
            const Quaternion facing = Rotation::Yaw(side == Factions::Left ? 90 : 270);
            battle.tracker.SpawnUnitWithState(side, kinds[squads++ % kinds.size()], place, facing, false);
        }
    }

    void PlayCard(int index) {
        battle.tracker.SpawnCard(Factions::Left, cards[index % cards.size()], Vector3(-20, 0, 0), {}, false);
    }

    /// A quiet tick has no spawn or command for one, no death, ability start, log line or failed path search.
    void Step(bool measured) {
        const auto events = [&] {
            return std::tuple(battle.tracker.Units().size(), battle.scene.root->Children().size(),
                              battle.crashReports.count, battle.tracker.HasDeferredUnitSpawn(Factions::Left),
                              battle.tracker.HasDeferredUnitSpawn(Factions::Right));
        };
        quiet = true;
        const auto eventsBefore = events();
        const uint64_t allocationsBefore = AllocationCount();
        battle.Step();
        if (!measured || !quiet || events() != eventsBefore) return;
        ++quietTicks;
        quietAllocations += AllocationCount() - allocationsBefore;
    }

    BattleLab& lab;
    const int divisor;
    BattleSandbox battle;
    std::vector<UnitState> kinds;
    std::vector<LinkToCard> cards;
    int squads = 0;
    bool quiet = true;
};

/// The argument divides the number of units and buildings. The time includes setting the battle up.
void WholeBattle(benchmark::State& state) {
    BattleLab lab;
    const int divisor = static_cast<int>(state.range(0));
    FullBattle(lab, divisor).Play();
    lab.RunFrame(0);

    for (auto _ : state) {
        // Under callgrind, the instructions of each battle go to a file of their own, named for the row and the unit
        // ticks that they served: unlike the time, their count does not move with the machine's load.
        CALLGRIND_ZERO_STATS;
        {
            FullBattle battle(lab, divisor);
            battle.Play();
            const std::string row = Format("WholeBattle/{0} {1}", divisor, battle.unitTicks);
            CALLGRIND_DUMP_STATS_AT(row.c_str());
            using benchmark::Counter;
            constexpr auto Rate = Counter::kIsIterationInvariantRate;
            const auto ticks = static_cast<double>(Services::BattleTracker().CurrentTimerTick());
            state.counters["times_real_time"] =
                Counter(Services::BattleTracker().BattleTimer().TimePassedInt().Value(), Rate);
            state.counters["per_unit_and_tick"] = Counter(battle.unitTicks, Rate | Counter::kInvert);
            state.counters["units"] = battle.unitTicks / ticks;
            state.counters["quiet_ticks"] = battle.quietTicks;
            state.counters["allocations_in_them"] = battle.quietAllocations;
        }
        lab.RunFrame(0);
    }

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(WholeBattle)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vorlen::Testing
