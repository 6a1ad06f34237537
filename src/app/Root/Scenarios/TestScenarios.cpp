/*
 * Starts battles straight from data set on a component, without registering them. TestBattleLoader
 * switches on the test battle mode when created, downloads the content, then adds a
 * ScenarioTestCurrentBattle to its own object, copies its settings over and lets Root run it.
 * ScenarioDiscreteBattleTest only shows a background and accepts battle requests without playing
 * them.
 */
#include "app/Root/Scenarios/TestScenarios.h"

#include "app/Root/Root.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ISceneController.h"
#include "engine/scene/World.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Background/BackgroundManager.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ScenarioTestCurrentBattle);
VORLEN_COMPONENT(TestBattleLoader);
VORLEN_COMPONENT(ScenarioDiscreteBattleTest);

void ScenarioTestCurrentBattle::Describe(Fields& fields) {
    ScenarioClientBase::Describe(fields);
    fields.Add("battleStartData", battleStartData);
    fields.Add("battleDecisionMakerConfig", battleDecisionMakerConfig);
    fields.Add("testRandomSeed", testRandomSeed);
}

// Goes around GoBattle, so there is no registration, no scene change and no announcement; the
// steps those would bring are done here by hand.
void ScenarioTestCurrentBattle::Run() {
    ScenarioClientBase::Run();
    BattleStartData data = battleStartData.Convert(BattleType::LegacyPvE);
    const auto battlefield = FindBattlefield(data.battlefieldLink);
    if (!battlefield) return;
    // A fort that the content lacks is logged, and the battle is fought without it.
    if (const auto fort = Meta::BattleStartDataHelper::GetFortBuildings(battleStartData.enemyFortSaveName)) {
        data.enemyData.buildings = *fort;
    }
    // Stands in for the seed a registration would supply, so the same settings start from the same
    // seed each time.
    data.randomSeed = testRandomSeed;

    Services::CameraController().Show();
    // No scene is opened here to bring a new game mode with it, so Root has to be told.
    // ServerEventsHandler, for one, reads the mode to tell whether a battle is running.
    Root::Instance().NotifyAboutNewGameMode(GameMode::Battle);
    Services::CommonUI().HideLoadingScreen();
    InitNavigation(*battlefield);
    Services::BattleTracker().InitAndRun(data);
    CreatePlayerDecisionMaker(data, battleDecisionMakerConfig);
    Services::SceneController().Init(GameMode::Battle);
    RunBattleAndReturnToMeta();
}

void TestBattleLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("battleStartData", battleStartData);
    fields.Add("battleDecisionMaker", battleDecisionMaker);
    fields.Add("testRandomSeed", testRandomSeed);
}

void TestBattleLoader::OnCreate() {
    Services::SetTestBattleMode(true);
}

void TestBattleLoader::OnStart() {
    // Without exactly one Root in the world this object removes itself before anything is
    // downloaded.
    if (World::Current().FindComponents<Root>().size() != 1) return GetObject().Destroy();

    Services::BundlesManager().DownloadBundles().Done(this, [this] {
        auto* const scenario = GetObject().AddComponent<ScenarioTestCurrentBattle>();
        // The settings have to be in place before RunScenario, since the scenario's Run reads
        // them.
        scenario->battleStartData = battleStartData;
        scenario->battleDecisionMakerConfig = battleDecisionMaker;
        scenario->testRandomSeed = testRandomSeed;
        Root::Instance().RunScenario(*scenario);
    });
}

void ScenarioDiscreteBattleTest::Run() {
    UI::BackgroundManager::Set(UI::BackgroundType::LoadingScreen);
}

IPromise<> ScenarioDiscreteBattleTest::GoBattle(BattleStartData) {
    // Reports success though no battle starts, so a caller treats the request as accepted.
    return Deferred<>::Resolved();
}

}  // namespace Vorlen::App
