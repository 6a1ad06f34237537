// The text of a battle record, as a validator or another player's device gets it, played through the tracker.

#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "battle/support/BattleSandbox.h"
#include "battle/support/LooseContent.h"
#include "core/Timers/Timers.h"
#include "data/ConfigManager/ConfigManager.h"
#include "engine/scene/World.h"

namespace {

using namespace Vorlen;
using namespace Vorlen::Testing;

/// Enough for the seeds' squads to land and open fire; whole battles would make the search too slow.
constexpr int MaxTicks = 60;

struct Game {
    Game() {
        Log::SetConsoleLevel(std::nullopt);
        SceneObject* const services = SceneObject::Create("Services");
        services->AddComponent<Timers>();
        auto* const config = services->AddComponent<ConfigManager>();
        config->Init(content);
        root.Install<IBundlesManager>(content);
        root.Install<IConfigManager>(*config);
        root.headless = false;
    }

    ManualClock clock;
    World world;
    TestRoot root;
    LooseContent content;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static auto* const game = new Game;
    const auto record = ParseJson<BattleRecord>({data, size});
    if (!record || !Battle::CanReplay(*record)) return 0;

    {
        BattleSandbox battle(game->root);
        battle.Start(*record);
        for (int tick = 0; tick < MaxTicks && battle.IsPlaying(); ++tick) battle.Step();
    }
    game->world.RunFrame();
    return 0;
}
