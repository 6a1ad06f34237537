#pragma once

#include "battle/support/BattleSandbox.h"
#include "battle/support/LooseContent.h"
#include "core/Timers/Timers.h"
#include "data/ConfigManager/ConfigManager.h"
#include "engine/scene/World.h"

namespace Vorlen::Testing {

/// The game's content and services, made once for every input, and a battle for each.
class FuzzedBattle {
public:
    FuzzedBattle() {
        Log::SetConsoleLevel(std::nullopt);
        SceneObject* const services = SceneObject::Create("Services");
        services->AddComponent<Timers>();
        auto* const config = services->AddComponent<ConfigManager>();
        config->Init(content);
        root.Install<IBundlesManager>(content);
        root.Install<IConfigManager>(*config);
        root.headless = false;
    }

    /// Enough for the seeds' squads to land and open fire; whole battles would make the search too slow.
    template <class Start>
    void Play(const Start& start) {
        constexpr int MaxTicks = 60;
        {
            BattleSandbox battle(root);
            battle.Start(start);
            for (int tick = 0; tick < MaxTicks && battle.IsPlaying(); ++tick) battle.Step();
        }
        world.RunFrame();
    }

private:
    ManualClock clock;
    World world;
    TestRoot root;
    LooseContent content;
};

}  // namespace Vorlen::Testing
