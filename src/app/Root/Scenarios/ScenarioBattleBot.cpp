/*
 * Fights battles on command from the bot service, one at a time and without a screen. Run
 * subscribes to the service and connects after the content is downloaded; commands are only
 * counted, and OnUpdate takes the next one when the bot is free. A battle then goes through
 * GoBattle, StartBattle and FinishBattle, and ReturnToMeta frees the bot again. Failures handled
 * here end the program through Headless::GiveUp.
 */
#include "app/Root/Scenarios/ScenarioBattleBot.h"

#include "app/Root/Root.h"
#include "app/Root/Scenarios/Headless.h"
#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IServerAPIBattleBot.h"
#include "meta/BattleStartDataHelper.h"

namespace Vorlen::App {

VORLEN_COMPONENT(ScenarioBattleBot);

void ScenarioBattleBot::Run() {
    IServerAPIBattleBot& service = Services::ServerAPIBattleBot();
    // Subscribed before the connection is made, so no early login or command is missed. Each login
    // replaces the data that later battles are built from.
    service.OnUserLogin.Add(this, [this](const auto& newUnits, const auto& newCards, int64_t rating) {
        units = newUnits;
        abilityCards = newCards;
        totalPvpRating = rating;
    });
    // Counted and not started here, since commands can arrive during a battle. Three that arrive
    // in one battle are fought one after another.
    service.OnLetsBattleCommand.Add(this, [this] { ++commandsWaiting; });
    service.OnConnectionLost.Add(this,
                                 [] { Headless::GiveUp(std::runtime_error("No connection to the bot service")); });

    Headless::DownloadContent().Done(
        this, [] { Headless::OrGiveUp([] { Services::ServerAPIBattleBot().Run(Headless::ServiceAddress()); }); });
}

void ScenarioBattleBot::OnUpdate() {
    if (isBusy || commandsWaiting == 0) return;
    --commandsWaiting;
    // Set before the start, so the next frame can't begin a second battle. Only ReturnToMeta
    // clears it.
    isBusy = true;
    Headless::OrGiveUp([this] {
        GoBattle(Meta::BattleStartDataHelper::GetBattleStartData_BattleBot(units, abilityCards, totalPvpRating))
            .Fail(this, &Headless::GiveUp);
    });
}

IPromise<> ScenarioBattleBot::GoBattle(BattleStartData data) {
    const auto battlefield = FindBattlefield(data.battlefieldLink);
    if (!battlefield) return Deferred<>::Rejected("There is no battlefield '{0}'", data.battlefieldLink);

    // Works on its own copy of the start data, which the service's arguments then change.
    const auto open = [this, data, battlefield](const BattleArguments& arguments) mutable {
        ApplyArguments(data, arguments);
        // Checked after the arguments are applied, because they can replace the enemy's buildings
        // and units.
        if (const auto past = Battle::FindPastLimits(data)) {
            return Headless::GiveUp(std::runtime_error(Format("Can't start battle {0}: {1}", data.battleId, *past)));
        }
        // The promise returned below covers the service's answer and not the scene, so the scene's
        // failures are handled here.
        OpenScene(battlefield->sceneLink, GameMode::Battle).Fail(this, &Headless::GiveUp).Done(this, [=, this] {
            Headless::OrGiveUp([&] { StartBattle(data, *battlefield); });
        });
    };
    return Services::ServerAPIBattleBot().StartBattle(data).Done(this, open);
}

// The tracker starts only after navigation and decision makers are ready. RunBattle comes last and
// also copes with a battle that is over by then.
void ScenarioBattleBot::StartBattle(const BattleStartData& data, const Battlefield& battlefield) {
    InitNavigation(battlefield);
    CreateDecisionMakers(data);
    Services::BattleTracker().InitAndRun(data);
    RunBattleAndReturnToMeta();
}

// Takes the place of the profile's version, so the result goes to the bot service alone.
IPromise<BattleResult> ScenarioBattleBot::FinishBattle(const BattleTotalData& total) {
    Headless::PrintResult(total);
    return Services::ServerAPIBattleBot().FinishBattle(total.startData.battleId, total);
}

// There is no meta to go to, so this loads the loading scene and stays in Common mode, which drops
// the finished battle's services.
IPromise<> ScenarioBattleBot::GoMeta() {
    const auto left = Deferred<>::GetFromPool();
    Root::Instance().LoadScene({.scene = SceneLoader::BuiltInScene::Loading,
                                .onEmptySceneLoaded = [] { Root::Instance().NotifyAboutNewGameMode(GameMode::Common); },
                                .onSceneLaunched = [left] { left.Resolve(); },
                                .onFailed = [left](const Failure& failure) { left.Reject(failure); }});
    return left;
}

void ScenarioBattleBot::ReturnToMeta() {
    // The bot is free only when the scene change is complete, so the next battle can't start in
    // the middle of it.
    GoMeta().Done(this, [this] { isBusy = false; }).Fail(this, &Headless::GiveUp);
}

}  // namespace Vorlen::App
