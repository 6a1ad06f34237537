#pragma once

#include "app/Root/Scenarios/ScenarioClientBase.h"
#include "data/SharedData/DTO/BattleStartDataLegacy.h"

namespace Vorlen::App {

/// Fights a set battle in the scene that is open, and stays there after it.
class ScenarioTestCurrentBattle final : public ScenarioClientBase {
public:
    void Describe(Fields& fields) override;

    void Run() override;
    void ReturnToMeta() override {}

    BattleStartDataLegacy battleStartData;
    LinkToBattleDecisionMakerConfig battleDecisionMakerConfig;
    int32_t testRandomSeed = 0;
};

/// Placed in a battle scene beside a root without a scenario, it starts its battle there once the content is ready.
class TestBattleLoader final : public Component {
public:
    void Describe(Fields& fields) override;

    const BattleStartDataLegacy& BattleStartData() const { return battleStartData; }
    void SetBattleStartData(BattleStartDataLegacy data) { battleStartData = std::move(data); }

private:
    void OnCreate() override;
    void OnStart() override;

    BattleStartDataLegacy battleStartData;
    LinkToBattleDecisionMakerConfig battleDecisionMaker;
    int32_t testRandomSeed = 0;
};

/// Starts nothing, for a test that drives the services itself.
class ScenarioDiscreteBattleTest final : public ScenarioBase {
public:
    void Run() override;
    IPromise<> GoBattle(BattleStartData data) override;
};

}  // namespace Vorlen::App
