#pragma once

#include "core/Interfaces/IBattleTimer.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct GameSettingsBattle;
}

namespace Vorlen::Battle {

/// Turns battle time into whole ticks. Each tick's subscribers finish before the next tick begins.
class BattleTimer final : public Component, public IBattleTimer {
public:
    Event<> OnTimeExpired;

    IStatefulEvent<BattleState>& State() override { return state; }
    IStatefulEvent<int>& TimePassedInt() override { return timePassedInt; }
    IStatefulEvent<float>& TimePassedFloat() override { return timePassedFloat; }
    IStatefulEvent<int>& TimeLeft() override { return timeLeft; }
    IStatefulEvent<int>& Tick() override { return tick; }
    void SetNewTime(float newTime) override;

    void SetTicksLimit(int ticksLimit);
    /// Without a screen this plays every tick but the last, which the next frame brings.
    void Run();
    void Finish();

    /// The whole seconds left during a tick. Unlike `TimeLeft`, it does not depend on the length of frames.
    int TimeLeftInTick(int tickNumber) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void TakeSettings();
    void CallTicks(float newBattleTime);
    void SetTimeLeft();

    // Raised every tick and watched by the battle and its views alone, all on the battle's thread: no lock.
    StatefulEventInt<BattleState> state{BattleState::NotStarted, Threads::One};
    StatefulEventInt<float> timePassedFloat{0, Threads::One};
    StatefulEventInt<int> timePassedInt{0, Threads::One};
    StatefulEventInt<int> timeLeft{0, Threads::One};
    StatefulEventInt<int> tick{0, Threads::One};
    std::shared_ptr<const GameSettingsBattle> settings;
    int timeLimit = 0;  ///< Seconds.
};

}  // namespace Vorlen::Battle
