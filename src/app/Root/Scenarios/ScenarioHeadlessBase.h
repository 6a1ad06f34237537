#pragma once

#include "app/Root/Scenarios/ScenarioBase.h"

namespace Vorlen::App {

/// Replays the battle record kept on the device and prints the result. Without a screen the program then ends.
class ScenarioHeadlessBase : public ScenarioBase {
public:
    void Run() override;

    /// Plays a record to its end. Fails for one that can't be played.
    IPromise<BattleTotalData> Replay(const BattleRecord& record);

private:
    /// There is no profile to tell.
    IPromise<BattleResult> FinishBattle(const BattleTotalData& total) override;

    void ReplayStoredRecord();
    IPromise<> StartReplay(const BattleRecord& record, const Battlefield& battlefield);
};

/// Gets the content ready, and leaves it to the validator's connection to ask for replays.
class ScenarioValidator final : public ScenarioHeadlessBase {
public:
    void Run() override;
};

}  // namespace Vorlen::App
