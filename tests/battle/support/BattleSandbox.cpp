#include "battle/support/BattleSandbox.h"

#include "battle/BattleDecisionMaker/BattleDecisionMaker.h"
#include "battle/BattleNavigation/BattleNavigation.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Testing {

// `scene` is declared before `navigation` and so is built first, which the use of its root here
// relies on.
BattleSandbox::BattleSandbox(TestRoot& root)
    : navigation(*SceneObject::Create("Navigation", scene.root.Get())->AddComponent<Battle::BattleNavigation>()),
      tracker(*SceneObject::Create("Tracker")->AddComponent<Battle::BattleTracker>()),
      root(root) {
    root.gameMode = GameMode::Battle;
    root.Install<ISceneController>(scene);
    root.Install<IBattleUI>(hud);
    root.Install<ICrashReporting>(crashReports);
    root.Install<IBattleNavigation>(navigation);
    root.Install<IBattleTracker>(tracker);
}

BattleSandbox::~BattleSandbox() {
    // The list is taken out of the root first, so the root keeps no pointers to the objects
    // destroyed here.
    for (SceneObject* object : std::exchange(root.battleObjects, {})) object->DestroyNow();
    if (scene.root) scene.root->DestroyNow();
    tracker.Die();
}

void BattleSandbox::Start(const BattleStartData& data) {
    InitNavigation(data.battlefieldLink);
    if (data.playerBattleDecisionMakerConfig.HasValue()) {
        // A player's decision maker that is not enabled is still added, in the disabled state. The
        // opponent's is enabled whenever there is one.
        const bool enabled = data.playerBattleDecisionMakerStatus == BattleDecisionMakerConfig::Status::Enabled;
        autoplay = AddDecisionMaker(data.playerBattleDecisionMakerConfig, enabled, Factions::Left, data);
    }
    if (data.enemyAI.HasValue()) {
        const auto setup = Services::BundlesManager().GetByLink<EnemyAISetup>(data.enemyAI);
        opponent = AddDecisionMaker(setup->battleDecisionMakerConfig, true, Factions::Right, data);
    }
    tracker.InitAndRun(data);
}

void BattleSandbox::Start(const BattleRecord& record) {
    InitNavigation(record.battlefieldLink);
    tracker.InitAndRun(record, Factions::Left);
}

void BattleSandbox::Step() {
    const GameSettingsBattle& settings = tracker.Settings();
    // Aims at the middle of the next tick: from tick 7 the time becomes that of 8.5 ticks. The
    // half tick keeps rounding from leaving the clock just short of tick 8.
    tracker.BattleTimer().SetNewTime(settings.TicksToTime(tracker.CurrentTimerTick() + 1) +
                                     settings.TicksToTime(1) / 2);
}

bool BattleSandbox::IsPlaying() const {
    return tracker.BattleTimer().State().Value() == BattleState::Playing;
}

void BattleSandbox::InitNavigation(const LinkToBattlefield& link) {
    const auto battlefield = Services::BundlesManager().GetByLink<Battlefield>(link);
    navigation.Init(*Services::ConfigManager().GameSettings()->battle, battlefield->obstacles);
}

Battle::BattleDecisionMaker* BattleSandbox::AddDecisionMaker(const LinkToBattleDecisionMakerConfig& config,
                                                             bool enabled, Factions side, const BattleStartData& data) {
    IBundlesManager& bundles = Services::BundlesManager();
    auto* maker =
        Resources::Load<Template>("BattleDecisionMaker")->Root().Clone()->GetComponent<Battle::BattleDecisionMaker>();
    maker->Init(tracker, bundles, bundles.GetByLink<BattleDecisionMakerConfig>(config),
                enabled ? BattleDecisionMakerState::Enabled : BattleDecisionMakerState::Disabled, side,
                data.GetDataByFaction(side));
    return maker;
}

}  // namespace Vorlen::Testing
