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

    /// True, with a warning, while another battle, replay or fort is on its way: from a battle's registration until its
    /// scene is open. The scene loader would drop the second change, and the server would hear of a battle that never
    /// starts.
    bool IsChangingScene(std::string_view asked) const;
    IPromise<> ChangeScene(const LinkToScene& scene, GameMode mode);

    void StartBattle(BattleStartData data, const Battlefield& battlefield);
    void StartReplay(const BattleRecord& record, const Battlefield& battlefield);
    void StartTutorialBattle();

    ServerEventsHandler serverEvents;
    bool isChangingScene = false;
};

}  // namespace Vorlen::App
