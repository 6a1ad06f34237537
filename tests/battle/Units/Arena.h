#pragma once

#include <list>

#include "battle/support/BattleTest.h"

namespace Vorlen::Testing {

/// A battle of one-off units, each described where it is placed. Descriptions are YAML without the outer braces.
class Arena : public BattleTest {
protected:
    /// Unless `unit` says otherwise, a soldier of 1000 health and 100 damage, who stands still without a skill.
    struct Spec {
        std::string unit;
        std::vector<std::string> skills;  ///< The components of each.
        std::vector<std::string> perks;
        int yaw;
    };

    static constexpr int Health = 1000;
    /// One round every ten ticks, which hits nobody but its target.
    static inline const std::string Shot = "BaseAttack: {spreadAmount: 0, shotsPerCell: 1, strayHitChance: 0}";

    static Vector3Int Cell(int x, int z) { return {x, 0, z}; }
    static int Lost(Battle::UnitShell& unit) { return unit.HealthMax().Value() - unit.HealthCurrent().Value(); }
    /// The skill with rules that aim it at enemies within 20 cells, and then further components.
    static std::string Aimed(const std::string& skill, const std::string& others = "");

    void Define(const std::string& path, std::string_view type, const std::string& fields);
    SceneObject& DefineTemplate(const std::string& path, const std::string& components);
    LinkToUnit MakeUnit(const Spec& spec);
    LinkToUnitGroup GroupOf(const Battle::UnitList& units);

    /// Only before the first unit is placed.
    FortBuildingData& Build(Factions side, int x, int z, const Spec& spec);
    Battle::UnitShell& Ally(int x, int z, const Spec& spec = {}) {
        return Spawn(Left, MakeUnit(spec), Cell(x, z), spec.yaw);
    }
    Battle::UnitShell& Enemy(int x, int z, const Spec& spec = {}) {
        return Spawn(Right, MakeUnit(spec), Cell(x, z), spec.yaw);
    }
    /// Brings a dead unit back out of its pool.
    void Respawn(Battle::UnitShell& unit, int x, int z, int yaw = 0);

    /// These two take a tick.
    void Kill(Battle::UnitShell& unit);
    void ClearField();
    void RunTo(int tick) { Tick(tick - Now()); }

    /// The ticks at which the event is raised from now on.
    template <class... Args>
    const std::vector<int>& TicksOf(Event<Args...>& event) {
        std::vector<int>& ticks = recordings.emplace_back();
        event.Add(this, [this, &ticks] { ticks.push_back(Now()); });
        return ticks;
    }

private:
    Battle::UnitShell& Spawn(Factions side, const LinkToUnit& link, Vector3Int cell, int yaw);
    std::string NewId() { return "made" + std::to_string(++madeCount); }

    int madeCount = 0;
    std::list<std::vector<int>> recordings;
};

}  // namespace Vorlen::Testing
