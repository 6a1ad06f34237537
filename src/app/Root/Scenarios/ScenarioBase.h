#pragma once

#include "core/Interfaces/IScenario.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/DTO/BattleArguments.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// What the scenarios share: changing into a battlefield, setting a battle up, and seeing it to its end. An operation
/// that a scenario does not override throws.
class ScenarioBase : public Component, public IScenario {
public:
    virtual void Run() = 0;

    IPromise<> GoBattle(BattleStartData data) override;
    void ReplayBattle(BattleRecord record) override;
    IPromise<> GoMeta() override;
    void ReturnToMeta() override;
    void ReturnToMetaSkipResults() override;

protected:
    /// Tells the profile, which tells the server of every battle but a fort test and a replay.
    virtual IPromise<BattleResult> FinishBattle(const BattleTotalData& total);

    /// Logs a miss and gives null.
    static std::shared_ptr<const Battlefield> FindBattlefield(const LinkToBattlefield& link);
    static void ApplyArguments(BattleStartData& data, const BattleArguments& arguments);

    /// Resolves when the scene is open in that mode, and the loading screen has been up for long enough.
    static IPromise<> OpenScene(const LinkToScene& scene, GameMode mode);

    static void InitNavigation(const Battlefield& battlefield);
    void CreateDecisionMakers(const BattleStartData& data);
    void CreatePlayerDecisionMaker(const BattleStartData& data, const LinkToBattleDecisionMakerConfig& config);

    /// Resolves when the battle has ended and its results, if there is a screen, have been closed.
    IPromise<> RunBattle(bool isReplay);
    void RunBattleAndReturnToMeta();
    void RunReplayAndReturnToMeta();

private:
    IPromise<> EndBattle(bool isReplay);
};

}  // namespace Vorlen::App
