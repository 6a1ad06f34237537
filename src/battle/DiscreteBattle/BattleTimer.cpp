#include "battle/DiscreteBattle/BattleTimer.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Battle {

namespace {

/// A frame plays no more ticks than this. Once ticks cost more than their share of real time, catching up on each
/// frame's whole time would make the next frame longer still, for good: the battle runs behind real time instead.
constexpr int MostTicksInFrame = 3;

}  // namespace

VORLEN_COMPONENT(BattleTimer);

void BattleTimer::OnCreate() {
    auto& bundlesReady = Services::BundlesManager().ReadyState();
    if (bundlesReady.Value()) {
        TakeSettings();
    } else {
        bundlesReady.OnValueChanged.Add(this, &BattleTimer::TakeSettings);
    }
    timePassedFloat.OnValueChanged.Add(this, [this](float time) { timePassedInt.Set(FloorToInt(time)); });
    timePassedInt.OnValueChanged.Add(this, &BattleTimer::SetTimeLeft);
}

void BattleTimer::TakeSettings() {
    settings = Services::ConfigManager().GameSettings()->battle;
}

void BattleTimer::OnUpdate() {
    if (state.Value() != BattleState::Playing) return;
    const float newTime = timePassedFloat.Value() + static_cast<float>(Time::Delta());
    // The time of the first tick past the bound, which waits for the next frame.
    const float mostTime = settings->TicksToTime(tick.Value() + MostTicksInFrame + 1);
    CallTicks(std::min(newTime, mostTime));
}

void BattleTimer::SetNewTime(float newTime) {
    if (newTime > timePassedFloat.Value()) CallTicks(newTime);
}

void BattleTimer::SetTicksLimit(int ticksLimit) {
    if (state.Value() == BattleState::Playing) {
        Log::Error("changing time limit in working state not supported");
        return;
    }
    timeLimit = ticksLimit / settings->ticksPerSecond;
    SetTimeLeft();
}

void BattleTimer::Run() {
    if (state.Value() != BattleState::NotStarted) {
        Log::Error("can't run battle, current state is {0}", state.Value());
        return;
    }
    state.Set(BattleState::Playing);
    if (Services::HeadlessBuild()) {
        CallTicks(static_cast<float>(timeLimit));
    } else {
        timePassedFloat.Set(0);
    }
}

void BattleTimer::Finish() {
    if (state.Value() != BattleState::Playing) {
        Log::Error("can't finish battle, current state is {0}", state.Value());
        return;
    }
    state.Set(BattleState::Finished);
}

int BattleTimer::TimeLeftInTick(int tickNumber) const {
    return std::max(0, timeLimit - (tickNumber - 1) / settings->ticksPerSecond);
}

void BattleTimer::CallTicks(float newBattleTime) {
    const auto playing = [this] { return state.Value() == BattleState::Playing; };
    while (playing() && settings->TicksToTime(tick.Value() + 1) < newBattleTime) {
        tick.Set(tick.Value() + 1);
        if (playing() && tick.Value() >= timeLimit * settings->ticksPerSecond) {
            OnTimeExpired.Raise();
            state.Set(BattleState::Finished);
        }
    }
    timePassedFloat.Set(newBattleTime);
}

void BattleTimer::SetTimeLeft() {
    timeLeft.Set(std::max(0, timeLimit - timePassedInt.Value()));
}

}  // namespace Vorlen::Battle
