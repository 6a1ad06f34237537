#pragma once

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "battle/support/BattleSandbox.h"
#include "battle/support/LooseContent.h"
#include "core/support/ServicesTest.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::Testing {

/// A battle on the game's content, which a test can add to, stepped tick by tick.
///
///     DefineSkill("poke", R"({"components": {"BaseAttack": {...}, "RulesProcessor": {}}})");
///     DefineUnit("poker", R"({"damage": 7, "skills": [{"linkToSkill": "poke", "availableTillLevel": 99}]})");
///     UnitShell& poker = Place(Left, "poker", {0, 0, 0});
///     UnitShell& victim = Place(Right, "dummy", {3, 0, 0});
///     Tick(10);
class BattleTest : public ServicesTest {
protected:
    static constexpr Factions Left = Factions::Left;
    static constexpr Factions Right = Factions::Right;

    BattleTest();

    /// Unless `json` says otherwise, it is a walker of 1000 health that may attack anything and, having no skill,
    /// stands still. "dummy" is just that.
    void DefineUnit(const std::string& id, std::string_view json = "{}");
    void DefineSkill(const std::string& id, std::string_view json);
    void DefinePerk(const std::string& id, std::string_view json);
    /// A card with an ability of these components.
    void DefineCard(const std::string& id, std::string_view components);

    /// For the next start. `cell` is where it stands on the field, and `yaw` how it is turned there.
    FortBuildingData& AddBuilding(Factions side, const std::string& id, Vector3Int cell, int yaw = 0);
    /// Lets a side's commands and perks spawn the unit, from the next start.
    void AddState(Factions side, const std::string& id, uint32_t level = 0);

    /// A new battle from `data`, in place of any earlier one.
    void Start();
    void Start(const BattleRecord& record);
    /// Puts a squad on the field at once, facing the other side, and answers with its first member. Starts the battle
    /// if need be.
    Battle::UnitShell& Place(Factions side, const std::string& id, Vector3Int cell, uint32_t level = 0);
    void Tick(int count = 1);
    /// Answers whether the condition came to hold.
    bool TickUntil(const std::function<bool()>& condition, int maxTicks = 600);

    Battle::BattleTracker& Tracker() { return battle->tracker; }
    int Now() { return Tracker().CurrentTimerTick(); }
    /// The living units with that id.
    Battle::UnitList UnitsOf(const std::string& id);

    LooseContent content;
    /// The content's own record; change it before the start.
    GameSettingsBattle& settings;
    /// At first an open field with no units, income or objectives.
    BattleStartData data;
    std::optional<BattleSandbox> battle;
};

}  // namespace Vorlen::Testing
