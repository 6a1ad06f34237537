/*
 * Lets pairs of units from the real content fight it out and checks that their names and
 * descriptions can be looked up. `Winner` sets the seed, starts a battle, deploys both sides 30
 * cells apart and ticks until one side has no units left; each pairing is played from both sides,
 * so that neither side's position decides it.
 */
#include "battle/support/BattleTest.h"
#include "data/support/ContentTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;

/// The sample army, as the content has it.
class Army : public BattleTest {
protected:
    /// Which side is left standing when about the same energy's worth of two units meet.
    Factions Winner(const std::string& left, const std::string& right, int seed) {
        data.randomSeed = seed;
        Start();
        Deploy(Left, left, -15);
        Deploy(Right, right, 15);
        const auto stands = [&](Factions side) {
            return std::ranges::count(Tracker().Units(), side, &UnitShell::Faction) > 0;
        };
        // If time runs out, this fails but the function still returns a side. If both sides vanish
        // in the same tick, the answer is Right.
        EXPECT_TRUE(TickUntil([&] { return !stands(Left) || !stands(Right); })) << left << " against " << right;
        return stands(Left) ? Left : Right;
    }

private:
    void Deploy(Factions side, const std::string& id, int x) {
        constexpr int Energy = 240;
        const int cost = content.GetByLink<Unit>(LinkToUnit(id))->spawnCost;
        // Rounds to the nearest number of squads: a cost of 100 gives (240 + 50) / 100 = 2, and
        // one above 480 gives none.
        const int squads = (Energy + cost / 2) / cost;
        // Centres the row on z = 0, so three squads stand at -4, 0 and 4.
        for (int squad = 0; squad < squads; ++squad) Place(side, id, {x, 0, 4 * squad - 2 * (squads - 1)});
    }
};

TEST_F(Army, EachStapleHasACounter) {
    const std::pair<std::string, std::string> counters[] = {
        {"Humanity/tank", "Humanity/rifleman"},  {"Humanity/rifleman", "Humanity/sniper"},
        {"Humanity/shade", "Humanity/howitzer"}, {"Humanity/buggy", "Humanity/flamer"},
        {"Humanity/brute", "Humanity/buggy"},    {"Humanity/beguiler", "Humanity/brute"}};
    for (const auto& [winner, loser] : counters) {
        EXPECT_EQ(Winner(winner, loser, 1), Left) << winner << " against " << loser;
        EXPECT_EQ(Winner(loser, winner, 2), Right) << loser << " against " << winner;
    }
}

using ArmyTexts = ContentTest;

TEST_F(ArmyTexts, EveryUnitSkillAndPerkHasANameAndADescription) {
    const auto expectTexts = [&](std::initializer_list<std::string> keys) {
        // A text equal to its own key counts as missing.
        for (const std::string& key : keys) EXPECT_NE(l10n.GetText(key), key);
    };
    for (const char* group : {"troops", "buildings"}) {
        for (const LinkToUnit& link : config.GetUnitGroup(LinkToUnitGroup(group))->GetAllUnits()) {
            expectTexts({Unit::GetKeyName(link), Unit::GetKeyDescription(link)});
            for (const auto& entry : config.GetUnit(link)->skills) {
                expectTexts({Skill::GetKeyName(entry.linkToSkill), Skill::GetKeyTooltip(entry.linkToSkill),
                             Skill::GetKeyDesc(entry.linkToSkill)});
            }
            for (const auto& entry : config.GetUnit(link)->perks) {
                expectTexts({Perk::GetKeyName(entry.linkToPerk), Perk::GetKeyTooltip(entry.linkToPerk),
                             Perk::GetKeyDesc(entry.linkToPerk)});
            }
        }
    }
}

}  // namespace
}  // namespace Vorlen::Testing
