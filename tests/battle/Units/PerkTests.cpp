/*
 * Plays short battles with a few units described inline and checks each perk by the ticks, cells,
 * armour and damage that follow. A test places the bearer, hooks recorders onto events, moves the
 * clock with `RunTo` or `Tick`, and compares what was recorded with exact numbers. Recorders hear
 * only what is raised after they are added, so where they stand in a test decides which spawns and
 * triggers count.
 */
#include "battle/DiscreteBattle/Units/Perks/ConditionalPerk.h"
#include "battle/DiscreteBattle/Units/Perks/DeployPerk.h"
#include "battle/Units/Arena.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using testing::ElementsAre;
using testing::IsEmpty;

// The 9 serves as a counter: 27 on a unit means that the bundle reached it three times, 0 that it
// never did.
const std::string ArmourBundle = "BuffsAndEffectsHub: {buffs: [{targetStat: Armor, absoluteValue: 9}]}";
const std::string NearAllies =
    "RulesProcessor: {}, ExcludeOwner: {}, FilterByFaction: {allowAllies: true}, DistanceInRange: {maxDistance: 3}";

class Perks : public Arena {
protected:
    UnitShell& Bearer(const std::string& perk, const std::string& unit = "") {
        return Ally(0, 0, {.unit = unit, .perks = {perk}});
    }

    template <class T>
    static T& PerkOf(UnitShell& unit) {
        // Takes the first perk object, so the wanted perk has to come first in the unit's list.
        // The cast is to a reference, and a mismatch throws `std::bad_cast` instead of giving
        // null.
        return dynamic_cast<T&>(*unit.GetPerkObjects().front());
    }

    /// A unit that the side has in its army, and so can spawn.
    LinkToUnit Enlist(BattleParticipantData& side, const std::string& unit) {
        const LinkToUnit link = MakeUnit({unit});
        side.states.AddState(UnitState(link, 0, 0));
        return link;
    }

    /// The tick and the cell of every unit that appears from now on.
    const std::vector<std::pair<int, Vector3Int>>& Arrivals() {
        Tracker().OnUnitSpawned.Add(
            this, [this](IBattleUnit* unit) { arrivals.emplace_back(Now(), unit->Position().Value()); });
        return arrivals;
    }

private:
    std::vector<std::pair<int, Vector3Int>> arrivals;
};

TEST_F(Perks, AShieldArmoursOnlyAgainstTheFrontAndOnlyForTheHit) {
    UnitShell& unit = Bearer(
        "Shield: {angle: 90, allActivatorsRequired: true, breakers: [Stunned], buffs: [{targetStat: Armor, "
        "absoluteValue: 50}]}");
    // Looking along +x, the unit is covered up to, but not at, 90 degrees to either side: a source
    // at (1, 20) is about 87 degrees off and costs 50 of 100, one at (0, 20) is exactly 90 off and
    // costs all of it. A source on the unit's own cell counts as the front.
    unit.SetLookTarget(Cell(5, 0));
    const auto lossFrom = [&](Vector3Int source) {
        const int before = Lost(unit);
        unit.Damage(nullptr, {.sourcePosition = source, .damage = 100});
        return Lost(unit) - before;
    };
    // Elements in braces are evaluated from left to right, so the hits fall in the order written.
    EXPECT_THAT((std::array{lossFrom(Cell(1, 20)), lossFrom(Cell(0, 20)), lossFrom(Cell(-3, 0)), lossFrom(Cell(0, 0))}),
                ElementsAre(50, 100, 100, 50));
    EXPECT_EQ(unit.GetBuffedArmor(), 0);
    // Stunned is the listed breaker, so even a hit from straight ahead now costs the full 100.
    unit.SetStun(Now(), 5);
    EXPECT_EQ(lossFrom(Cell(5, 0)), 100);
}

TEST_F(Perks, ADeploymentStunsItsOwnerAndTriggersOnSchedule) {
    UnitShell& unit = Bearer(
        "DeployPerk: {stunDurationTicks: 30, triggerDelayTicks: 2, triggerCount: 3, triggerInterval: 5}, "
        "CustomAOEEffect: {radius: 300, affectsEnemies: true}, " +
        ArmourBundle);
    UnitShell& bare = Bearer("DeployPerk: {}");
    UnitShell& enemy = Enemy(2, 0);
    const auto& triggers = TicksOf(PerkOf<DeployPerk>(unit).OnDeployTriggered);
    const auto& bareTriggers = TicksOf(PerkOf<DeployPerk>(bare).OnDeployTriggered);
    RunTo(25);
    // The first trigger comes at the bare perk's tick 1 plus the delay of 2, and the others follow
    // at intervals of 5. Three times 9 armour makes the enemy's 27; the bare bearer is on the
    // owner's side and gets none.
    EXPECT_THAT(triggers, ElementsAre(3, 8, 13));
    EXPECT_THAT(bareTriggers, ElementsAre(1));
    EXPECT_TRUE(unit.IsStunned());
    EXPECT_EQ(std::pair(enemy.GetBuffedArmor(), bare.GetBuffedArmor()), std::pair(27, 0));
}

TEST_F(Perks, AHurtUnitRetreatsStandsAndReturnsAsItHeals) {
    UnitShell& unit = Bearer("RetreatOnLowHP: {}", "healthRegenerationPerSecond: 50");
    std::vector<RetreatState> states;
    unit.RetreatState().OnValueChanged.Add(this, [&](RetreatState state) { states.push_back(state); });
    // This leaves 410 of 1000 health, which is not yet low, and the next hit leaves 400, which is.
    // No tick passes between the two, so regeneration cannot blur the limit.
    unit.Damage(nullptr, {.damage = 590});
    EXPECT_THAT(states, IsEmpty());
    unit.Damage(nullptr, {.damage = 10});
    RunTo(100);
    EXPECT_THAT(states,
                ElementsAre(RetreatState::RetreatMoving, RetreatState::RetreatStanding, RetreatState::NoRetreat));
    EXPECT_THAT(unit.Cell().x, testing::AllOf(testing::Le(-10), testing::Ge(-16)));
}

TEST_F(Perks, SelfDestructionCountsItsOwnMeasureAfreshInEachLife) {
    // The passes below can add up to 2 * (3 + 5 + 41) = 98, with 20 damage in each. That makes
    // 1960, more than the usual 1000 health would bear.
    UnitShell& other = Enemy(9, 0, {"health: 9999"});
    for (const auto& [activator, lifetime] :
         {std::pair("DamageDealt", 3), {"DamageRecieved", 5}, {"TicksPassed", 41}}) {
        UnitShell& unit =
            Bearer(Format("SelfDestroyOnConditionPerk: {{activator: {0}, activationValue: 40}}", activator));
        for (int life = 0; life < 2; ++life) {
            if (life > 0) Respawn(unit, 0, 0);
            int ticks = 0;
            // The perk acts in the tick after its measure is full: two passes deal 40 and the
            // third tick kills, four passes of 10 received make 40 and the fifth tick kills. The
            // second life has to last as long as the first, which shows that no count is carried
            // over. The 99 ends the loop if the perk does not act.
            for (; unit.IsLiving() && ticks < 99; ++ticks) {
                Tick(1);
                other.Damage(&unit, {.damage = 20});
                unit.Damage(&other, {.damage = 10});
            }
            EXPECT_EQ(ticks, lifetime) << activator;
        }
    }
}

TEST_F(Perks, AGorlassHaltsAtItsDistanceFromTheEnemyOne) {
    Enemy(60, 0, {"unitType: Gorlass, unitWidth: 3"});
    UnitShell& unit = Bearer("StopAtDistanceFromEnemyGorlass: {}", "stopMovingOnSkillUse: false");
    RunTo(100);
    // The distance is kept between edges: the 2 is half of the Gorlass's three cells plus half of
    // the unit's one.
    EXPECT_EQ(unit.Cell(), Cell(60 - 2 - Tracker().Settings().counterGorlassesMinDistance, 0));
}

TEST_F(Perks, AConditionalPerkDropsOnAttackOrListedDamageAndComesBack) {
    UnitShell& unit = Bearer(
        "ConditionalPerk: {startDelay: 10, cooldown: 20, canBeReActivated: true, deactivateOnAttack: true, "
        "deactivateOnDamageType: [AOE]}, " +
        ArmourBundle);
    const auto& on = TicksOf(PerkOf<ConditionalPerk>(unit).OnActivation);
    const auto& off = TicksOf(PerkOf<ConditionalPerk>(unit).OnDeactivation);
    for (int tick : {15, 16}) {
        RunTo(tick);
        // The attack at 16 finds the perk already down, so it neither adds a drop nor puts off the
        // return. Both returns come 21 ticks after their drop, 15 to 36 and 50 to 71.
        unit.NotifyAboutAttack(unit);
    }
    EXPECT_EQ(unit.GetBuffedArmor(), 0);
    RunTo(40);
    // Direct damage is not on the list and must leave no entry in `off`.
    unit.Damage(nullptr, {.type = DamageEvent::Type::Direct});
    RunTo(50);
    unit.Damage(nullptr, {.type = DamageEvent::Type::AOE});
    RunTo(99);
    EXPECT_THAT(on, ElementsAre(10, 36, 71));
    EXPECT_THAT(off, ElementsAre(15, 50));
    EXPECT_EQ(unit.GetBuffedArmor(), 9);
}

TEST_F(Perks, AnAuraIsCarriedOnlyNearItsLivingOwner) {
    UnitShell& owner = Bearer("AuraPerk: {}, " + ArmourBundle + ", " + NearAllies);
    UnitShell& ally = Ally(2, 0);
    // At 4 cells the ally is still within a maxDistance of 3, because half of each one-cell unit
    // is taken off: 4 - 0.5 - 0.5 = 3.
    for (const auto& [x, armor] : {std::pair(2, 9), {9, 0}, {4, 9}}) {
        ally.SetPosition(Cell(x, 0));
        Tick(3);
        EXPECT_EQ(ally.GetBuffedArmor(), armor) << x;
    }
    // The ally was last in reach with 9 armour, so the 0 below comes from the owner's death and
    // not from distance.
    Kill(owner);
    EXPECT_EQ(ally.GetBuffedArmor(), 0);
}

TEST_F(Perks, ABuffFromOthersFollowsTheirNumber) {
    UnitShell& unit = Bearer(
        "BuffFromOthers: {buffParams1: {absoluteValue: 1}, buffParams2: {absoluteValue: 20}, buffParams3: "
        "{absoluteValue: 300}}, " +
        NearAllies);
    const UnitList others{&Ally(1, 0), &Ally(2, 0), &Ally(0, 1), &Ally(0, 2)};
    std::vector<int> bonuses;
    for (UnitShell* other : others) {
        Kill(*other);
        Tick(1);
        // A base of 0 leaves just the bonus. The first reading is taken with three others left,
        // which selects `buffParams3`, and the last with none, which gives nothing.
        bonuses.push_back(unit.GetBuffedDamage(0));
    }
    EXPECT_THAT(bonuses, ElementsAre(300, 20, 1, 0));
}

TEST_F(Perks, ABuffOnHealthLossGrowsUpToItsThreshold) {
    UnitShell& unit = Bearer("BuffOnHealthLoss: {healthThresholdFraction: 0.25, maxBuffWrapper: {absoluteValue: 100}}");
    std::vector<int> bonuses;
    // The full 100 is due once health is down to a quarter, so losses are measured against 750:
    // 380 / 750 gives 50.7, rounded to 51, and 380 + 370 gives 100. The last hit brings the loss
    // to 950 and adds nothing.
    for (int damage : {0, 380, 370, 200}) {
        unit.Damage(nullptr, {.damage = damage});
        bonuses.push_back(unit.GetBuffedDamage(0));
    }
    EXPECT_THAT(bonuses, ElementsAre(0, 51, 100, 100));
}

TEST_F(Perks, DeathPerksActOnceForTheirCauseAtTheOwnersCell) {
    const LinkToUnit crew = MakeUnit({});
    UnitShell& enemy = Enemy(2, 0);
    UnitShell& unit =
        Ally(0, 0,
             {.perks = {"SpawnOnDeathPerk: {linkToUnit: " + crew.ToString() + "}",
                        "AOEBuffOnDeathPerk: {activateOnDeathCauses: [NoHp]}, CustomAOEEffect: {radius: 300}, " +
                            ArmourBundle}});
    Kill(unit);
    EXPECT_EQ(enemy.GetBuffedArmor(), 9);
    // NoHp sets off the buff but not the crew, so the enemy is the only unit left.
    EXPECT_EQ(Tracker().Units().size(), 1u);

    Respawn(unit, 1, 1);
    // Moves the shown place away from the cell, so that the crew's arrival at (1, 1) proves which
    // of the two is used.
    unit.ShowAt({30, 0, 9});
    // Hooked after the respawn, which would otherwise be listed as an arrival.
    const auto& arrivals = Arrivals();
    unit.ScheduleDeath(DeathCause::SelfDestroy);
    Tick(5);
    EXPECT_THAT(arrivals, ElementsAre(std::pair(2, Cell(1, 1))));
    // SelfDestroy is not among the buff's causes, so the armour stays at 9 instead of growing to
    // 18.
    EXPECT_EQ(enemy.GetBuffedArmor(), 9);
}

TEST_F(Perks, ASkillsExplosionSetsOffAnAreaEffectWhereItHappens) {
    UnitShell& target = Enemy(9, 0);
    Ally(0, 0,
         {.skills = {Aimed("KamikazeSkill: {explosionSettings: [[0, 0]]}")},
          .perks = {"AOEBuffOnDeathPerkNew: {activateOnSkillEvent: [Explosion]}, CustomAOEEffect: {}, " +
                    ArmourBundle}});
    RunTo(5);
    EXPECT_EQ(target.GetBuffedArmor(), 9);
}

TEST_F(Perks, AMineGoesOffOnceWhenProvokedOrDestroyed) {
    DefineTemplate("Blast",
                   "Clatterpod: {startDelayTicks: 1, effectDurationTicks: 0, affectsEnemies: true, damageBase: 100}");
    const std::string mine =
        "ActivateAbilityOnAggro: {ability: 'asset:Blast', abilityStartDelay: 0.5, dieOnActivation: true, "
        "activateOnDeath: true}";
    UnitShell& enemy = Enemy(5, 0);
    const auto& hits = TicksOf(enemy.OnDamaged);
    // The enemy is 5 cells away, so a radius of 5 provokes this mine and the next one's radius of
    // 4 does not.
    UnitShell& provoked = Bearer(mine, "unitType: Trap, aggroRadius: 5");
    UnitShell& quiet = Bearer(mine, "unitType: Trap, aggroRadius: 4");
    RunTo(19);
    EXPECT_FALSE(provoked.IsLiving());
    Kill(quiet);
    RunTo(40);
    // A blast comes six ticks after its cause: the 0.5 of delay is five ticks, and the blast's own
    // delay is one more. `Kill` makes tick 20, hence 26. The provoked mine also dies, yet adds no
    // second hit.
    EXPECT_THAT(hits, ElementsAre(7, 26));
}

TEST_F(Perks, ABarrackSendsItsUsableSlotsWaveAfterWaveFromItsDoor) {
    Define("Configs/BuildingUpgrades/two_slots", "BuildingUpgrade", "defaultBarrackSlotsAmount: 2");
    const LinkToUnit squad = Enlist(data.playerData, "spawnCost: 10");
    // Two of the three squads go out in each wave. At an income of 10 per 10 ticks, two squads of
    // 10 and the offset of 10 take 30 ticks, which is the step from 11 to 41.
    Build(Left, -20, 0,
          {.unit = "unitType: Barrack, buildingUpgrade: two_slots, spawnOffset: [0, 0, 3], "
                   "spawnResourceIncomePer10Ticks: 10, barrackSpawnCostOffset: 10",
           .perks = {"SpawnPerk: {}"},
           .yaw = 90})
        .units = {LinkToUnit("nobody"), squad, LinkToUnit(), squad, squad};
    log.Allow("nobody");
    Start();
    const auto& arrivals = Arrivals();
    Tracker().Units().front()->ShowAt({9, 0, 9});
    RunTo(50);
    // The offset of 3 along z is turned by the yaw of 90 onto +x, so -20 becomes -17. The shown
    // place set above has no part in it.
    const Vector3Int door = Cell(-17, 0);
    EXPECT_THAT(arrivals,
                ElementsAre(std::pair(11, door), std::pair(16, door), std::pair(41, door), std::pair(46, door)));
    EXPECT_TRUE(log.Contains("Cannot find unit nobody in slot 0"));
}

TEST_F(Perks, AnAmbushSpringsOnlyBehindAnEnemyThatWalkedIn) {
    const LinkToUnit squad = Enlist(data.playerData, "");
    Build(Left, -50, 0, {"unitType: Headquarters"});
    Build(Left, -30, 0,
          {.unit = "unitType: Trap, buildingUpgrade: ambush_trap",
           .perks = {"TrapSpawnPerk: {distanceToHqThreshold: 5}"}})
        .units = {squad};
    Start();
    UnitShell& trap = *Tracker().Units().back();
    // This one already stands behind the trap, but its perk keeps it from springing the ambush.
    Enemy(-45, 9, {.perks = {"IgnoreSpawnZonePerk: {}"}});
    UnitShell& enemy = Enemy(-34, 9);
    const auto& arrivals = Arrivals();
    RunTo(20);
    // The trap is 20 cells from the headquarters along x. At -34 the enemy is just 4 cells nearer
    // to them than the trap, and at -35 it is the 5 of the threshold.
    enemy.SetPosition(Cell(-35, 9));
    RunTo(40);
    EXPECT_THAT(arrivals, ElementsAre(std::pair(22, Cell(-30, 0))));
    EXPECT_FALSE(trap.IsLiving());
}

TEST_F(Perks, AnAmbushWithoutHeadquartersWaits) {
    UnitShell& trap = Bearer("TrapSpawnPerk: {}", "unitType: Trap, buildingUpgrade: ambush_trap");
    Enemy(-9, 0);
    RunTo(10);
    // Ten ticks of looking leave a single message, not one for each tick.
    EXPECT_EQ(log.Take("HQ not found."), 1);
    EXPECT_TRUE(trap.IsLiving());
}

TEST_F(Perks, AGorlassSendsTheTroopsOfThePlayersSideOfTheBattle) {
    Enlist(data.playerData, "unitType: Gorlass, isGorlass: true");
    data.playerData.states.AddState(UnitState(LinkToUnit("nobody"), 0, 0));
    log.Allow("nobody");
    const LinkToUnit squad = Enlist(data.playerData, "");
    data.enemyData.states.AddState(UnitState(squad, 0, 0));
    Enemy(20, 0, {.unit = "unitType: Gorlass, buildingUpgrade: warlord", .perks = {"GorlassSpawnPerk: {}"}});
    RunTo(40);
    ASSERT_EQ(Tracker().Units().size(), 2u);
    EXPECT_EQ(Tracker().Units().back()->Config().link, squad);
    EXPECT_EQ(Tracker().Units().back()->Faction(), Right);
    // The unknown unit was added to the player's army alone, so this message shows whose army was
    // read. It was second there and is still called slot 0, so the Gorlass before it is passed
    // over before slots are numbered.
    EXPECT_TRUE(log.Contains("Cannot find unit nobody in slot 0"));
}

}  // namespace
}  // namespace Vorlen::Testing
