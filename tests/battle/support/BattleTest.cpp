/*
 * Sets up small battles for tests from made-up content and drives them by hand. The constructor
 * readies the services and an empty battlefield, the Define methods add assets, and AddBuilding
 * and AddState fill the start data. Start builds a battle from that data, so all of it must be in
 * place before then; Place starts one itself if none exists. Tick needs a started battle.
 */
#include "battle/support/BattleTest.h"

#include "data/ConfigManager/ConfigManager.h"

namespace Vorlen::Testing {

// The initialiser reads `content`, so that member must stay declared before `settings`. The cast
// lets a test write to the loaded record itself.
BattleTest::BattleTest() : settings(const_cast<GameSettingsBattle&>(*content.GetByType<GameSettings>()->battle)) {
    services.headless = false;
    services.Install<IBundlesManager>(content);
    AddService<IConfigManager, ConfigManager>().Init(content);

    content.Add(content.GetPath(LinkToBattlefield::Kind) + "open", "Battlefield", "{}");
    content.Add(content.GetPath(LinkToCardGenerator::Kind) + "none", "CardGenerator", "{}");
    data.battlefieldLink = LinkToBattlefield("open");
    data.cardGeneratorLink = LinkToCardGenerator("none");
    DefineUnit("dummy");
}

void BattleTest::DefineUnit(const std::string& id, std::string_view json) {
    Json unit = Json::Parse(R"({"unitType": "WalkingUnit", "health": 1000, "aggroTargets": "all"})");
    const Json given = Json::Parse(json);
    // A given member replaces the whole default of that name, with no deeper merge: {"health": 50}
    // changes the health and keeps the other two.
    for (const auto& [name, value] : given.AsMap()) unit[name] = value;
    content.Add(content.GetPath(LinkToUnit::Kind) + id, "Unit", unit.Compact());
}

void BattleTest::DefineSkill(const std::string& id, std::string_view json) {
    content.Add(content.GetPath(LinkToSkill::Kind) + id, "Template", json);
}

void BattleTest::DefinePerk(const std::string& id, std::string_view json) {
    content.Add(content.GetPath(LinkToPerk::Kind) + id, "Template", json);
}

void BattleTest::DefineCard(const std::string& id, std::string_view components) {
    content.Add("Abilities/" + id, "Template", Format(R"({{"name": "{0}", "components": {1}}})", id, components));
    content.Add(content.GetPath(LinkToCard::Kind) + id, "Card", Format(R"({{"template": "Abilities/{0}"}})", id));
}

// Positions are stored from the side's own view, so the right side's are negated and turned by
// 180: cell {3, 0, 0} is stored as {-3, 0, 0}, yaw 0 as -180. A further building on that side may
// move the vector's elements, so don't keep the reference.
FortBuildingData& BattleTest::AddBuilding(Factions side, const std::string& id, Vector3Int cell, int yaw) {
    auto& buildings = (side == Left ? data.playerData : data.enemyData).buildings;
    return buildings.emplace_back(FortBuildingData{
        .instanceId = std::to_string(buildings.size()),
        .linkToUnit = LinkToUnit(id),
        .placed = true,
        .position = Vector3Cm(side == Left ? cell : -cell),
        .rotation = side == Left ? yaw : yaw - 180,
    });
}

void BattleTest::AddState(Factions side, const std::string& id, uint32_t level) {
    (side == Left ? data.playerData : data.enemyData).states.AddState(UnitState(LinkToUnit(id), level, 0));
}

void BattleTest::Start() {
    battle.emplace(services).Start(data);
}

void BattleTest::Start(const BattleRecord& record) {
    battle.emplace(services).Start(record);
}

Battle::UnitShell& BattleTest::Place(Factions side, const std::string& id, Vector3Int cell, uint32_t level) {
    if (!battle) Start();
    // Taken before the spawn, the old count is the index of the squad's first member.
    const size_t first = Tracker().Units().size();
    Tracker().SpawnUnitWithState(side, UnitState(LinkToUnit(id), level, 0), cell.ToVector3(),
                                 Rotation::Yaw(side == Left ? 90 : 270), false);
    return *Tracker().Units().at(first);
}

void BattleTest::Tick(int count) {
    for (; count > 0; --count) battle->Step();
}

bool BattleTest::TickUntil(const std::function<bool()>& condition, int maxTicks) {
    // Tests before each tick and once more after the last, so a condition that already holds costs
    // no tick. It is evaluated again for the return and should have no side effects.
    for (; maxTicks > 0 && !condition(); --maxTicks) Tick();
    return condition();
}

Battle::UnitList BattleTest::UnitsOf(const std::string& id) {
    Battle::UnitList units = Tracker().Units();
    std::erase_if(units, [&](auto* unit) { return !unit->IsLiving() || unit->Config().link != LinkToUnit(id); });
    return units;
}

}  // namespace Vorlen::Testing
