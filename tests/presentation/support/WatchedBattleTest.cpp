/*
 * Sets up battles that run with their views: start data is chosen, a battle is started from it,
 * and squads, land and a camera are added. The data stays in the fixture, so a test may change it
 * before the start. Placing a squad starts a battle if there is none, but aiming the camera needs
 * the land to be shown first.
 */
#include "presentation/support/WatchedBattleTest.h"

#include "battle/support/LooseContent.h"
#include "battle/support/SampleBattles.h"
#include "core/Interfaces/ICameraController.h"
#include "engine/scene/BuiltInResources.h"

namespace Vorlen::Testing {

WatchedBattleTest::WatchedBattleTest() {
    services.headless = false;
    ChooseSample([](LooseContent& content) {
        BattleStartData empty{.battlefieldLink = LinkToBattlefield("meadow"),
                              .cardGeneratorLink = LinkToCardGenerator("standard")};
        empty.playerData.states = empty.enemyData.states = SampleArmy(content, 0).states;
        return empty;
    });
}

void WatchedBattleTest::ChooseSample(const std::function<BattleStartData(LooseContent&)>& choose) {
    // While it lives, the loose content stands in for the built-in resources.
    data = choose(*std::make_unique<LooseContent>());
    // The temporary content died with the statement above, so the built-in resources can take
    // their place again.
    BuiltInResources::Install();
}

void WatchedBattleTest::Start() {
    battle.emplace(services).Start(data);
}

Battle::UnitShell& WatchedBattleTest::Place(Factions side, const std::string& id, Vector3Int cell) {
    if (!battle) Start();
    // New units go after those already there, so the old count is the index of the squad's first
    // member.
    const size_t first = Tracker().Units().size();
    Tracker().SpawnUnitWithState(side, UnitState(LinkToUnit(id), 0, 0), cell.ToVector3(),
                                 Rotation::Yaw(side == Left ? 90 : 270), false);
    return *Tracker().Units().at(first);
}

void WatchedBattleTest::ShowLand(const std::string& land) {
    Resources::Load<Template>("Scenery/" + land)->Root().Clone();
    camera = Resources::Load<Template>("Services/CameraController")->Root().Clone();
    camera->GetComponent<ICameraController>()->Show();
}

void WatchedBattleTest::LookAt(Vector3 point) {
    camera->SetPosition(point);
}

}  // namespace Vorlen::Testing
