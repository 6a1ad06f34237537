#pragma once

#include "app/Root/Scenarios/ScenarioBase.h"
#include "data/SharedData/AbilityCardState.h"

namespace Vorlen::App {

/// Plays the battles that the bot service asks for, with a decision maker on the player's side. Whatever keeps it from
/// that ends the program.
class ScenarioBattleBot final : public ScenarioBase {
public:
    void Run() override;

    IPromise<> GoBattle(BattleStartData data) override;
    IPromise<> GoMeta() override;
    void ReturnToMeta() override;

private:
    IPromise<BattleResult> FinishBattle(const BattleTotalData& total) override;

    void OnUpdate() override;
    void StartBattle(const BattleStartData& data, const Battlefield& battlefield);

    std::vector<UnitState> units;
    std::vector<AbilityCardState> abilityCards;
    int64_t totalPvpRating = 0;

    /// The next command can come while the last battlefield is still being closed.
    int commandsWaiting = 0;
    bool isBusy = false;
};

}  // namespace Vorlen::App
