/*
 * Checks area abilities, a bundle of buffs and effects, unit gathering and bombardment by running
 * a battle tick by tick and reading unit health, armour and status. The fixture turns a JSON text
 * into a card, then spawns that card's template as an ability on the origin. Time moves through
 * Tick and RunFrame, so expected values depend on the tick at which a cast, a placement or a move
 * happens. Health losses add up within a test, and later expectations therefore include earlier
 * hits.
 */
#include <gmock/gmock.h>

#include "battle/DiscreteBattle/PlayerAbilities/Bombardment.h"
#include "battle/DiscreteBattle/PlayerAbilities/BuffsAndEffectsHub.h"
#include "battle/DiscreteBattle/PlayerAbilities/GroupUp.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/support/BattleTest.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using testing::ElementsAre;

class Abilities : public BattleTest {
protected:
    /// Starts an ability of these components on the origin, in the current tick.
    void Cast(std::string_view components, Factions side = Left, UnitShell* owner = nullptr) {
        // Every call defines the same id again, while the spawned ability was given a reference
        // into the card's template. Holding a shared pointer to each card keeps earlier templates
        // alive for abilities that still run.
        DefineCard("card", components);
        held.push_back(content.GetByLink<Card>(LinkToCard("card")));
        // The reference cast throws std::bad_cast if the components yield something other than a
        // BaseAbility, so a wrong JSON text fails here and not later.
        Tracker().SpawnAbility(Now(), side, dynamic_cast<const BaseAbility&>(*held.back()->template_), {}, {}, owner);
    }

    static int Lost(UnitShell& unit) { return unit.HealthMax().Value() - unit.HealthCurrent().Value(); }

private:
    std::vector<std::shared_ptr<const Card>> held;
};

TEST_F(Abilities, AnAreaRefreshesOnItsBeatForTheChosenSideAndGroupAndThenGoes) {
    UnitShell& inside = Place(Right, "dummy", {10, 0, 0});
    UnitShell& outside = Place(Right, "dummy", {11, 0, 0});
    UnitShell& ally = Place(Left, "dummy", {});
    std::vector<int> hits;
    // Now() is read inside the handler, so the list holds the ticks of the hits themselves: three
    // beats of 7 make the 21 expected below.
    Tracker().OnUnitDamaged.Add(this, [&] { hits.push_back(Now()); });
    Cast(R"({"Clatterpod": {"affectsEnemies": true, "damageBase": 7, "effectDurationTicks": 25}})");
    Cast(R"({"Clatterpod": {"affectsEnemies": true, "affectsAllies": true, "unitGroup": "heroes"}})");
    Cast(R"({"Clatterpod": {}})");
    Tick(69);
    EXPECT_THAT(hits, ElementsAre(10, 20, 30));
    EXPECT_THAT((std::array{Lost(inside), Lost(outside), Lost(ally)}), ElementsAre(21, 0, 0));

    // The cast that lasts 25 ticks is gone by tick 69, while the two with the default duration
    // remain until tick 70. A frame is run before each count so that finished abilities have left
    // the world.
    RunFrame(0);
    EXPECT_EQ(world.FindComponents<BaseAbility>().size(), 2);
    Tick();
    RunFrame(0);
    EXPECT_EQ(world.FindComponents<BaseAbility>().size(), 0);
}

TEST_F(Abilities, AnAreaTakesInTheUnitsThatALookAtEveryUnitFinds) {
    DefineUnit("wide", R"({"unitWidth": 3})");
    // Near and far on both sides, one just inside by its width, and one that falls.
    const std::vector<UnitShell*> units{
        &Place(Left, "dummy", {3, 0, 0}),  &Place(Left, "dummy", {12, 0, 0}),   &Place(Right, "dummy", {0, 0, 4}),
        &Place(Right, "wide", {11, 0, 0}), &Place(Right, "dummy", {0, 0, -11}), &Place(Right, "dummy", {2, 0, 2}),
    };
    // The damage kills the last unit, which stands well within range, so that the loops below also
    // cover a unit that is left out only because it is dead.
    units.back()->Damage(nullptr, {.damage = 100000});
    Tick();
    for (const auto& [allies, enemies] : {std::pair(true, false), {false, true}, {true, true}}) {
        const auto wanted = [&](const UnitShell& unit) {
            const bool onSide = unit.Faction() == Left ? allies : enemies;
            return unit.IsLiving() && onSide && UnitFilters::IsInRange(unit.Cell(), unit.Width(), Cm::IntToCm(10));
        };
        std::vector<int> expected;
        // Losses are never reset between rounds, so the expectation starts from the present loss
        // and must be taken before the cast. The ally at x 3, for example, goes from 0 to 7, stays
        // at 7 when only enemies are hit, and ends at 14.
        for (UnitShell* unit : units) expected.push_back(Lost(*unit) + (wanted(*unit) ? 7 : 0));
        Cast(Format(R"({{"Clatterpod": {{"affectsAllies": {0}, "affectsEnemies": {1}, "damageBase": 7, )"
                    R"("effectDurationTicks": 0}}}})",
                    allies, enemies));
        Tick(11);
        std::vector<int> lost;
        for (UnitShell* unit : units) lost.push_back(Lost(*unit));
        EXPECT_EQ(lost, expected) << allies << " " << enemies;
    }
}

TEST_F(Abilities, DamageComesFromTheReleasingUnitOrElseFromThePlayersBestGorlass) {
    DefineUnit("bomb", R"({"damage": 40})");
    AddState(Left, "Humanity/stormcaller", 2);
    AddState(Left, "Humanity/warden", 5);
    AddState(Left, "Humanity/tank", 9);
    UnitShell& victim = Place(Left, "dummy", {});
    const auto pod = R"({"Clatterpod": {"affectsEnemies": true, "damageBase": 100, "effectDurationTicks": 0}})";
    // The owner's damage of 40 replaces the base of 100. It stands 40 cells away, which shows that
    // its distance from the area does not matter.
    Cast(pod, Right, &Place(Right, "bomb", {40, 0, 0}));
    Tick(10);
    EXPECT_EQ(Lost(victim), 40);

    Cast(pod, Right);
    Tick(10);
    // Without an owner the level 5 of the warden counts, not the tank's higher 9. The states
    // belong to Left although the cast is for Right.
    EXPECT_EQ(Lost(victim), 40 + content.GetByLink<UnitLevels>(LinkToUnitLevels("hero"))->GetLevel(5).stats.damage);
}

TEST_F(Abilities, ABomberStunsTroopsToItsEndFromTheMomentTheyArePlaced) {
    AddBuilding(Right, "Humanity/wall", {3, 0, 3});
    Start();
    Cast(R"({"Bomber": {"affectsEnemies": true, "damageBase": 30, "ignoreArmor": true}})");
    Tick();
    // Placed one tick after the cast, the unit must still be caught. By tick 69 there have been
    // six beats, at 10 to 60, so 6 * 30 = 180 for the unit and the wall alike; only the stun
    // passes the wall by.
    UnitShell& unit = Place(Right, "dummy", {});
    UnitShell& wall = *UnitsOf("Humanity/wall")[0];
    Tick(68);
    EXPECT_EQ(std::pair(unit.IsStunned(), wall.IsStunned()), std::pair(true, false));
    EXPECT_EQ(std::pair(Lost(unit), Lost(wall)), std::pair(180, 180));
    Tick();
    EXPECT_FALSE(unit.IsStunned());
}

TEST_F(Abilities, HealingIsRoundedDown) {
    UnitShell& unit = Place(Left, "dummy", {});
    unit.Damage(nullptr, {.damage = 100});
    Cast(R"({"AOEHeal": {"affectsAllies": true, "amount": 2.7}})");
    Tick(70);
    // Six beats heal 2 each, so 100 - 12 = 88. Rounding the sum instead, 6 * 2.7 = 16.2, would
    // leave 84.
    EXPECT_EQ(Lost(unit), 88);
}

TEST_F(Abilities, BuffsAreTakenBackOnLeavingOnlyWhereTheAbilitySaysSo) {
    const std::string buff = R"({"targetStat": "Armor", "absoluteValue": 5, "duration": 100})";
    // Each case text leaves its last component and the outer object open, because the cast adds
    // the two closing braces. This one therefore starts by closing the component before it.
    const std::string hub = R"(}, "BuffsAndEffectsHub": {"buffs": [)" + buff + "]";
    // The armour after entering, staying, leaving and coming back, and after the ability's end.
    const std::pair<std::string, std::array<int, 5>> cases[] = {
        {R"("AOEBuff": {@, "buffs": [)" + buff + "]", {5, 5, 5, 10, 10}},
        {R"("AOEBuff": {@, "removeBuffsOnExitArea": true, "buffs": [)" + buff + "]", {5, 5, 0, 5, 0}},
        {R"("Red": {@, "buffParams": )" + buff, {5, 5, 0, 5, 0}},
        {R"("CustomAOEAbility": {@)" + hub, {5, 5, 5, 10, 10}},
        {R"("CustomAOEAbility": {@, "addEffectsOnUnitStay": true, "removeEffectsOnUnitExit": true)" + hub,
         {10, 15, 0, 10, 0}},
    };
    // The binding is a copy, since the placeholder is replaced in the text itself.
    for (auto [components, expected] : cases) {
        Start();
        UnitShell& unit = Place(Left, "dummy", {});
        Cast("{" + components.replace(components.find('@'), 1, R"("affectsAllies": true)") + "}}");
        std::vector<int> armour;
        for (const auto& [x, ticks] : {std::pair(0, 10), {0, 10}, {20, 10}, {0, 10}, {0, 30}}) {
            unit.Relocate({x, 0, 0});
            Tick(ticks);
            armour.push_back(unit.GetBuffedArmor());
        }
        EXPECT_THAT(armour, testing::ElementsAreArray(expected)) << components;
    }
}

TEST_F(Abilities, AnEffectThatLastsWhileInsideOutlivesItsOwnDuration) {
    UnitShell& unit = Place(Left, "dummy", {});
    // By its own numbers the effect would be over after about 3 + 2 ticks, yet it holds until the
    // area ends at tick 70.
    Cast(R"({"AOEBuff": {"affectsAllies": true, "removeBuffsOnExitArea": true,
                         "effectsOverTime": [{"type": "ImmuneToAggro", "duration": 2, "startDelay": 3}]}})");
    Tick(69);
    EXPECT_FALSE(unit.IsAvailableForAggro());
    Tick();
    EXPECT_TRUE(unit.IsAvailableForAggro());
}

TEST_F(Abilities, OnlyTheFirstThingInABundleCarriesItsVisual) {
    UnitShell& unit = Place(Left, "dummy", {});
    std::vector<int> visuals;
    unit.OnVFXAdded.Add(this, [&](int id, const LinkToVFXEffect&) { visuals.push_back(id); });
    auto& hub = *ReadTemplate(R"({"components": {"BuffsAndEffectsHub": {"statusVFXLink": "glow",
        "effects": [{"type": "VisualOnly", "duration": 50}], "buffs": [{"absoluteValue": 1}],
        "stunDurationTicks": 5, "stunDelayTicks": 2}}})")
                     .Clone()
                     ->GetComponent<BuffsAndEffectsHub>();
    hub.AddAll(nullptr, unit, Now());
    EXPECT_THAT(visuals, ElementsAre(1));
    EXPECT_FALSE(unit.IsStunned());
    Tick(2);
    EXPECT_TRUE(unit.IsStunned());

    // Once the hub has cleared its list it no longer knows what it added, so RemoveAll leaves the
    // effect on the unit. In the other order the effect could be taken off.
    hub.ClearActiveEffects();
    hub.RemoveAll(unit);
    EXPECT_TRUE(unit.HasEffect(EffectOverTimeType::VisualOnly));
}

TEST_F(Abilities, AGatheringSendsEachUnitToAPointOfItsOwn) {
    std::vector<Vector3Int> directions;
    for (const int angle : {0, 1, 89, 90, 179, 180, 181, 269, 270, 271})
        directions.push_back(GroupUp::DirectionOf(angle));
    // The table fits cosine and sine rounded up to whole numbers: 1 degree gives (1, 0, 1), while
    // 181 gives zero for both. At 270 a cosine just above zero in floating point still rounds up
    // to 1.
    EXPECT_EQ(directions,
              (std::vector<Vector3Int>{
                  {1, 0, 0}, {1, 0, 1}, {1, 0, 1}, {0, 0, 1}, {0, 0, 1}, {-1, 0, 0}, {}, {}, {1, 0, -1}, {1, 0, 0}}));

    const UnitList units{&Place(Left, "dummy", {-9, 0, 0}), &Place(Left, "dummy", {0, 0, -9}),
                         &Place(Left, "dummy", {9, 0, 0})};
    Cast(
        R"({"GroupUp": {"affectsAllies": true, "effectDurationTicks": 90, "groupUpRadius": 500, "minDistanceBetweenUnits": 200}})");
    Tick(90);
    for (size_t index = 0; index < units.size(); ++index) {
        EXPECT_LE(units[index]->Cell().SqrMagnitude(), 32);
        // The index wraps round, so three units give all three pairs. A squared distance of 4
        // means at least two cells between them.
        EXPECT_GE((units[index]->Cell() - units[(index + 1) % units.size()]->Cell()).SqrMagnitude(), 4);
    }
}

TEST_F(Abilities, BombsFallZoneByZoneInTheirOrderAndSpareTheirOwnSide) {
    UnitShell& enemy = Place(Right, "dummy", {});
    UnitShell& ally = Place(Left, "dummy", {1, 0, 0});
    Cast(R"({"Bombardment": {"targetAreaWidthX": 11, "targetAreaWidthZ": 4, "zonesAmount": 4, "bombsPerZone": 1,
        "bombDeliveryTicks": 10, "delayBetweenEachBomb": 2, "damagePerBombBase": 30, "damageRadius": 900,
        "sortBombsByPositionX": true, "bombEffectExplosionDelay": 0.35}})");
    std::vector<std::pair<int, int>> warnings;  // The tick and the zone.
    // Shifting x by 5 and halving it numbers zones two cells wide from the box's low edge. That is
    // 11 / 4 in whole numbers, and five such zones fit into 11, hence five bombs although four
    // zones are asked for.
    world.FindComponent<Bombardment>()->OnVFX.Add(
        this, [&](Vector3 point) { warnings.emplace_back(Now(), (static_cast<int>(point.x) + 5) / 2); });
    Tick(17);
    EXPECT_EQ(warnings, (std::vector<std::pair<int, int>>{{8, 4}, {10, 3}, {12, 2}, {14, 1}, {16, 0}}));
    // Four bombs of 30 have gone off by tick 17. The fifth, announced at 16, needs the two further
    // ticks.
    EXPECT_EQ(Lost(enemy), 120);
    Tick(2);
    EXPECT_EQ(std::pair(Lost(enemy), Lost(ally)), std::pair(150, 0));

    // Here 2 / 4 gives a zone width of zero in whole numbers. The null result also requires that
    // the first bombardment has ended.
    Cast(R"({"Bombardment": {"targetAreaWidthX": 2, "zonesAmount": 4, "bombsPerZone": 1}})");
    Tick();
    RunFrame(0);
    EXPECT_EQ(world.FindComponent<Bombardment>(), nullptr) << "a box narrower than its zones gets no bomb";
}

}  // namespace
}  // namespace Vorlen::Testing
