#pragma once

#include "app/Root/Scenarios/ScenarioBase.h"
#include "app/Root/Scenarios/ServerEventsHandler.h"

namespace Vorlen::App {

/// The playable client after its start-up: into battles and replays, and back to the fort.
class ScenarioClientBase : public ScenarioBase {
public:
    void Run() override;

    IPromise<> GoBattle(BattleStartData data) override;
    void ReplayBattle(BattleRecord record) override;
    IPromise<> GoMeta() override;
    void ReturnToMeta() override;
    void ReturnToMetaSkipResults() override;

protected:
    /// Answers whether the tutorial wants its campaign battle now; if so, it is on its way.
    bool TryLoadTutorialBattle(bool currentlyInBattle);

private:
    void OnFocus(bool focused) override;

    void StartBattle(BattleStartData data, const Battlefield& battlefield);
    void StartReplay(const BattleRecord& record, const Battlefield& battlefield);
    void StartTutorialBattle();

    ServerEventsHandler serverEvents;
};

}  // namespace Vorlen::App
