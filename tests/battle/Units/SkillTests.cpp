/*
 * Runs single skills and attack effects in small simulated battles and checks the exact cells,
 * ticks and damage that result. A test places units through the Arena fixture, describes the skill
 * in configuration text, subscribes to events and then advances the clock, with RunTo to an
 * absolute tick or with Tick by a number of ticks. Callbacks fill local lists, so a subscription
 * has to be in place before the ticks it is meant to record. Expected values follow from the
 * configured charge, delay, duration and damage numbers, which is why changing a field usually
 * shifts a whole list. Tests that loop over cases clear the field at the end of each round.
 */
#include "battle/DiscreteBattle/Randomizer.h"
#include "battle/DiscreteBattle/Units/Skills/BaseAttack.h"
#include "battle/DiscreteBattle/Units/Skills/Jetpack.h"
#include "battle/DiscreteBattle/Units/Skills/KamikazeSkill.h"
#include "battle/DiscreteBattle/Units/Skills/Mortar.h"
#include "battle/Units/Arena.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using enum EffectOverTimeType;
using testing::ElementsAre;

// Google Test builds a new fixture object for every test, so units and subscriptions never carry
// over from one test to the next; within a test, ClearField has to do that job.
class Skills : public Arena {
protected:
    /// A unit at the origin that uses the skill in tick 1 and then stands still.
    UnitShell& User(const std::string& type, const std::string& fields, const std::string& others = "", int yaw = 0) {
        // The cooldown of 999 ticks outlasts every test that uses this helper, so the skill goes
        // off once and later ticks show only its consequences.
        return Ally(0, 0,
                    {.skills = {Aimed(type + ": {skillCooldownTicks: 999, " + fields + "}", others)}, .yaw = yaw});
    }

    /// The same for one shot straight at the nearest enemy.
    UnitShell& Shooter(const std::string& fields, const std::string& others = "") {
        // No spread and one shot per cell leave a single shot, so the damage a target has lost can
        // be read as the result of that one hit.
        return User("BaseAttack", "spreadAmount: 0, shotsPerCell: 1, " + fields, others);
    }

    // Looks at the first skill object only, so the unit must have a skill and the wanted one must
    // come first. The cast to a reference throws std::bad_cast on a wrong type, which fails the
    // test at once instead of handing back a null pointer.
    template <class T>
    static T& SkillOf(UnitShell& unit) {
        return dynamic_cast<T&>(*unit.GetSkillObjects().front());
    }
};

// The attack starts in tick 1, so a charge of 2 puts the first shot in tick 3 and a duration of 9
// puts the last in tick 10. That is room for eight shots at one per tick, and the fan is cut off
// before its last aims.
TEST_F(Skills, AnAttackFansItsShotsAcrossTheAimUntilItsTimeIsUp) {
    UnitShell& user = User("BaseAttack", "chargeTicks: 2, skillDurationTicks: 9");
    Enemy(3, 4);
    std::vector<Vector3Int> aims;
    auto& attack = SkillOf<BaseAttack>(user);
    attack.OnBaseAttackFire.Add(this, [&](const FireData& shot) { aims.push_back(shot.aimPoint); });
    const auto& shots = TicksOf(attack.OnBaseAttackFire);
    RunTo(30);
    // The direction (3, 4) stretched to a length of 21 is (12.6, 16.8), which rounds to (13, 17).
    // The shots below are 20 long instead, so their middle aim is exactly (12, 16).
    EXPECT_EQ(attack.AimPoint(), Cell(13, 17));
    EXPECT_THAT(shots, ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(aims, ElementsAre(Cell(11, 17), Cell(11, 17), Cell(12, 16), Cell(12, 16), Cell(12, 16), Cell(12, 16),
                                  Cell(13, 15), Cell(13, 15)));
}

// The target stands on the diagonal, where x and z are equally good axes for the fan. The expected
// aims run from low x to high x, which pins down both the choice of axis and the order of the
// shots.
TEST_F(Skills, AFanKeepsItsOrderWhenItsShotsShareATickAndSpreadsAlongXOnADiagonal) {
    struct Case {
        std::string fields;
        std::vector<std::pair<int, Vector3Int>> shots;  ///< Ticks after the start, and aims.
    };
    // Five aims with two shots each, all in the tick in which the charge ends. With no delay
    // between them, their order in the list is the only sign of the order of firing.
    const std::vector<std::pair<int, Vector3Int>> allAtOnce{
        {3, Cell(13, 15)}, {3, Cell(13, 15)}, {3, Cell(14, 15)}, {3, Cell(14, 15)}, {3, Cell(14, 14)},
        {3, Cell(14, 14)}, {3, Cell(15, 14)}, {3, Cell(15, 14)}, {3, Cell(15, 13)}, {3, Cell(15, 13)}};
    // A negative delay counts back from the end of the charge. With a charge of 9 and a delay of
    // -2, the six shots fall due at 9, 7, 5, 3, 1 and -1, so the fan is fired in reverse and the
    // sixth shot never comes. With a charge of 2 and a delay of 3 they come at 2, 5 and 8, and the
    // one due at 11 is not fired.
    const Case cases[] = {
        {"chargeTicks: 3, delayTicksBetweenShots: 0", allAtOnce},
        {"shotsPerCell: 0", {}},
        {"spreadAmount: -1", {}},
        {"chargeTicks: 9, delayTicksBetweenShots: -2, spreadAmount: 1",
         {{1, Cell(15, 14)}, {3, Cell(14, 14)}, {5, Cell(14, 14)}, {7, Cell(14, 15)}, {9, Cell(14, 15)}}},
        {"chargeTicks: 2, delayTicksBetweenShots: 3, spreadAmount: 1",
         {{2, Cell(14, 15)}, {5, Cell(14, 15)}, {8, Cell(14, 14)}}},
    };
    for (const Case& each : cases) {
        auto& attack = SkillOf<BaseAttack>(User("BaseAttack", each.fields));
        Enemy(4, 4);
        // Zero stands for an attack that has not started; the clock is past it by the time a skill
        // can begin.
        int start = 0;
        std::vector<std::pair<int, Vector3Int>> shots;
        Subscriptions listening;
        listening += attack.OnStart.Add(this, [&](int tick) { start = tick; });
        listening += attack.OnBaseAttackFire.Add(
            this, [&](const FireData& shot) { shots.emplace_back(Now() - start, shot.aimPoint); });
        Tick(12);
        // Two of the cases expect no shots at all, so this check is what tells an attack that ran
        // and fired nothing from one that never began.
        EXPECT_NE(start, 0) << each.fields;
        EXPECT_EQ(shots, each.shots) << each.fields;
        // The callbacks hold references to start and shots, which end with this round of the loop,
        // so they are detached before anything else can happen on the field.
        listening.Cancel();
        ClearField();
    }
}

TEST_F(Skills, EachShotToOneCellOfTheFanLeavesFromWhereItsShooterStands) {
    UnitShell& user = User("BaseAttack", "chargeTicks: 2, spreadAmount: 0, realFireRange: 20");
    Enemy(3, 4);
    auto& attack = SkillOf<BaseAttack>(user);
    std::vector<FireData> shots;
    attack.OnBaseAttackFire.Add(this, [&](const FireData& shot) {
        shots.push_back(shot);
        // Moving the shooter from inside the callback places the move exactly between the first
        // shot and the second.
        if (shots.size() == 1) user.Relocate(user.Cell() + Vector3Int{4, 0, 0});
    });
    RunTo(10);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[0].sourcePoint, shots[1].sourcePoint);
    for (const FireData& shot : shots) {
        // The attack keeps one aim point while the source changes, so each shot's line is worked
        // out again from its own source and stretched to the configured range of 20.
        const Vector3Int line = Vector3IntUtil::ChangeLengthTo(attack.AimPoint() - shot.sourcePoint, 20);
        EXPECT_EQ(shot.aimPoint, shot.sourcePoint + line);
    }
}

// The attack aims twice, and the enemy is moved during the first aiming from (3, 4) to (-3, 4).
// The second aim must therefore point to the other side in x.
TEST_F(Skills, TheSecondAimFollowsATargetThatMoved) {
    UnitShell& user = User("BaseAttack", "aimTick: 3, chargeTicks: 6, realFireRange: 20");
    UnitShell& enemy = Enemy(3, 4);
    auto& attack = SkillOf<BaseAttack>(user);
    std::vector<Vector3Int> aims;
    attack.OnAiming.Add(this, [&] {
        aims.push_back(attack.AimPoint());
        if (aims.size() == 1) enemy.Relocate(enemy.Cell() + Vector3Int{-6, 0, 0});
    });
    RunTo(10);
    ASSERT_EQ(aims.size(), 2u);
    // Adds half of both widths to the range, and the extra 1 makes the integer division round up:
    // widths of 1 and 1 give 20 + 3 / 2 = 21, widths of 1 and 3 give 22.
    const int reach = 20 + (user.Width() + enemy.Width() + 1) / 2;
    EXPECT_NE(aims[0], aims[1]);
    EXPECT_EQ(aims[1], user.Cell() + Vector3IntUtil::ChangeLengthTo(enemy.Cell() - user.Cell(), reach));
}

TEST_F(Skills, AShotThatMeetsNobodyDiesOutAtItsAimAndStillCountsAsFired) {
    auto& attack = SkillOf<BaseAttack>(Shooter(""));
    UnitShell& target = Enemy(5, 0);
    // Lets the skill's own shot pass first, so that the damage noted next and the callback added
    // after it separate that shot from the one fired by hand below.
    RunTo(3);
    const int hurt = Lost(target);
    std::optional<FireData> shot;
    attack.OnBaseAttackFire.Add(this, [&](const FireData& fired) { shot = fired; });
    // Aims directly away from the target, where nobody stands. The target's loss must stay as it
    // was, while the last fire tick still moves on to 3.
    attack.Fire(target, Cell(-20, 0), false, true, Now());
    ASSERT_TRUE(shot);
    EXPECT_EQ(std::tuple(shot->sourcePoint, shot->dieOutPoint), std::tuple(Cell(0, 0), Cell(-20, 0)));
    EXPECT_EQ(std::pair(attack.LastFireTick(), Lost(target)), std::pair(3, hurt));
}

TEST_F(Skills, AShotHitsWhatStandsOnItsLine) {
    struct Case {
        std::string fields;
        int targetLoses, inFrontLoses, besideLoses;
    };
    // A plain shot costs its victim 100, so percentages read directly as damage. With a limit of
    // three targets but two enemies on the line, the third hit falls on the aimed target again,
    // giving 200, unless targets must be unique. Splash damage reaches the target as well, hence
    // 100 + 30.
    const Case cases[] = {
        {"strayHitChance: 0, damagePercentPerShot: 150", 150, 0, 0},
        {"strayHitChance: 100", 0, 100, 0},
        {"strayHitChance: 100, targetsCountLimit: 3", 200, 100, 0},
        {"strayHitChance: 100, targetsCountLimit: 3, allowOnlyUniqueTargets: true", 100, 100, 0},
        {"strayHitChance: 0, additionalAoeDamageOnHit: true, additionalAoeDamagePercent: 30", 130, 0, 30},
    };
    for (const Case& each : cases) {
        UnitShell& target = Enemy(8, 0);
        UnitShell& inFront = Enemy(4, 0);
        UnitShell& beside = Enemy(8, 2);
        // Stands on the line of fire and right next to the target, so it would suffer from both
        // stray hits and splash if either touched the shooter's own side.
        UnitShell& friendly = Ally(7, 0);
        Shooter(each.fields);
        Tick(1);
        EXPECT_EQ(std::tuple(Lost(target), Lost(inFront), Lost(beside), Lost(friendly)),
                  std::tuple(each.targetLoses, each.inFrontLoses, each.besideLoses, 0))
            << each.fields;
        ClearField();
    }
}

TEST_F(Skills, AShotCarriesItsShootersBuffsAndEffects) {
    UnitShell& target = Enemy(5, 0, {"armor: 50"});
    UnitShell& user = Shooter("");
    user.AddBuff({.damagePerShot = 20});
    user.AddEffectFromAbility({.type = IgnoreArmorWhileDealingDamage, .duration = 9});
    RunTo(1);
    // The usual 100 plus the buff of 20; the target's armor of 50 takes nothing off because the
    // shooter's effect ignores it.
    EXPECT_EQ(Lost(target), 120);
}

TEST_F(Skills, AnAttackWithoutARangeComplainsAndGetsOne) {
    UnitShell& user = Ally(0, 0, {.skills = {"BaseAttack: {}, RulesProcessor: {}"}});
    EXPECT_EQ(log.Take("has no 'distance in range' rule"), 1);
    EXPECT_EQ(SkillOf<BaseAttack>(user).MaxRange(), 20);
}

TEST_F(Skills, AUnitThatMayFireOnTheMoveDoesSoAtItsCooldown) {
    UnitShell& target = Enemy(10, 5);
    UnitShell& user = Ally(
        0, 0,
        {"allowBaseAttackWhileMoving: true, moveTicksPer2Cells: 40", {Aimed("BaseAttack: {skillCooldownTicks: 7}")}});
    // At 40 ticks per 2 cells the walk of 20 cells takes far longer than the 30 ticks observed, so
    // every recorded hit comes from a unit still on its way.
    user.GroupUp(Cell(20, 0));
    const auto& hits = TicksOf(target.OnDamaged);
    RunTo(30);
    EXPECT_THAT(hits, ElementsAre(7, 14, 21, 28));
}

TEST_F(Skills, TheLastSlotGoesFirstAndALockHoldsAgainstNearerTargets) {
    UnitShell& far = Enemy(9, 0);
    // Empty sits in the last slot and runs first, for 4 ticks from tick 1, so the first hit comes
    // in tick 5 rather than tick 1. It deals no damage but locks the target, and the shot then
    // follows that lock although its own rule asks for the closest enemy.
    Ally(0, 0,
         {.skills = {Aimed(Shot, "PickClosestTarget: {}"),
                     Aimed("Empty: {lockOnTarget: true, skillDurationTicks: 4}", "HasNoLockedTargets: {}")}});
    const auto& hits = TicksOf(far.OnDamaged);
    RunTo(2);
    UnitShell& near = Enemy(0, 3);
    RunTo(20);
    EXPECT_THAT(hits, ElementsAre(5, 15));
    EXPECT_EQ(Lost(near), 0);

    // The lock gives way once its target can no longer be aggroed, and the next shot goes to the
    // nearer enemy.
    far.AddEffectFromAbility({.type = ImmuneToAggro, .duration = 99});
    RunTo(30);
    EXPECT_EQ(Lost(near), 100);
}

TEST_F(Skills, ARandomSkillChoosesByWeightAndTakesTheChosenCooldown) {
    // Gives each child a damage percentage equal to its number, so the damage of a hit tells which
    // child was chosen. The doubled braces are how Format writes a literal brace.
    const auto child = [&](int percent) {
        const std::string path = Format("Child{0}", percent);
        DefineTemplate(path, Aimed(Format("BaseAttack: {{spreadAmount: 0, shotsPerCell: 1, skillDurationTicks: 1, "
                                          "skillCooldownTicks: 7, damagePercentPerShot: {0}}}",
                                          percent)));
        return "skill: 'asset:" + path + "'";
    };
    UnitShell& target = Enemy(5, 0);
    Ally(0, 0,
         {.skills = {
              Aimed("BaseRandomSkill: {skillCooldownTicks: 2, possibleSkills: [{weight: 2, useSkillCooldown: true, " +
                    child(1) + "}, {weight: 0, " + child(2) + "}, {weight: 5, " + child(3) + "}]}")}});
    // Pairs the damage of one hit with the wait until the next. Child 1 brings its own cooldown of
    // 7, child 3 leaves the outer cooldown of 2, and child 2 has weight 0 and must never appear.
    // The set drops repeats and sorts, so 200 ticks of random choices still have one exact answer.
    std::set<std::pair<int, int>> damageAndWait;
    std::optional<std::pair<int, int>> last;
    target.OnDamaged.Add(this, [&](UnitShell*, const DamageEvent& hit) {
        if (last) damageAndWait.emplace(last->first, Now() - last->second);
        last = {hit.damage, Now()};
    });
    RunTo(200);
    EXPECT_THAT(damageAndWait, ElementsAre(std::pair(1, 7), std::pair(3, 2)));
}

TEST_F(Skills, AHubUsesItsFirstPossibleChildWhoseOwnRulesWork) {
    DefineTemplate("Plain", Aimed(Shot));
    DefineTemplate("Shell", Aimed("ActiveAimMortar: {targetSearchTickRate: 1, projectileFlyTime: 2, spreadRadius: 100, "
                                  "damageRadius: 200, damagePercent: 7}"));
    UnitShell& user = Ally(
        0, 0,
        {.skills = {Aimed(
             "SkillsWithRequirementsHub: {}",
             "SkillWithEffectRequirement a: {skill: 'asset:Plain', defaultPriority: 2}, SkillWithEffectRequirement b: "
             "{skill: 'asset:Shell', defaultPriority: 1, requiredEffects: [VisualOnly]}")}});
    Ally(-9, 0);
    UnitShell& target = Enemy(9, 0);
    // As long as this effect lasts, entry b meets its requirement and is chosen over a. The damage
    // shows who fired: 7 is the shell, and the further 100 once the effect has run out is the
    // plain shot.
    user.AddEffectFromAbility({.type = VisualOnly, .duration = 5});
    RunTo(10);
    EXPECT_EQ(Lost(target), 7);
    RunTo(11);
    EXPECT_EQ(Lost(target), 107);
}

TEST_F(Skills, AChainLeapsToTheNearestEnemyLeftAndFades) {
    // The chain goes from (5, 0) to (5, -2), then to (8, 0), which at about 3.6 cells is closer
    // than (5, 2) at 4, and ends at (5, 2). The enemy at (20, 0) is 12 cells from the nearest link
    // and out of the jump radius of 4.
    const UnitList enemies{&Enemy(5, 0), &Enemy(8, 0), &Enemy(5, 2), &Enemy(5, -2), &Enemy(20, 0)};
    UnitShell& friendly = Ally(5, 1);
    User("ChainedAttack",
         "jumpsAmountRange: [9, 10], baseDamageRangePercent: [100, 101], jumpRadiusMeters: 4, ticksBetweenJumps: 2, "
         "damageReductionWithEachJump: 200");
    RunTo(20);
    std::vector<std::pair<int, int>> lostAndTick;
    // Clamping turns the last damaged tick of a unit that was never hit into a plain 0.
    for (UnitShell* unit : enemies) lostAndTick.emplace_back(Lost(*unit), std::max(unit->LastDamagedTick().Value(), 0));
    // Every jump takes 2 ticks and keeps 80 percent of the damage: 100, 80, 64 and then 51.2,
    // which is expected rounded up to 52.
    EXPECT_THAT(lostAndTick,
                ElementsAre(std::pair(100, 4), std::pair(64, 8), std::pair(52, 10), std::pair(80, 6), std::pair(0, 0)));
    EXPECT_EQ(Lost(friendly), 0);
}

TEST_F(Skills, AFixedMortarShellsTheSameAreaAheadWhicheverWayItFaces) {
    const std::pair<int, Vector3Int> cases[] = {
        {0, Cell(0, 10)}, {90, Cell(10, 0)}, {180, Cell(0, -10)}, {270, Cell(-10, 0)}, {45, Cell(8, 8)}};
    for (const auto& [yaw, center] : cases) {
        UnitShell& target = Enemy(center.x, center.z);
        // The clock runs on through the cases, so the hits are expected relative to this tick.
        const int start = Now();
        UnitShell& user = User("StaticAimMortar",
                               "distance: 1000, areaRadius: 350, damageRadius: 200, targetSearchTickRate: 1, "
                               "projectileFlyTime: 12, shotsPerCell: 2, delayBetweenShots: 3",
                               "", yaw);
        // The callback takes its own copy of center, a structured binding of the loop, and so does
        // not depend on the loop variable.
        SkillOf<Mortar>(user).OnMortarHit.Add(this, [center = center](const Mortar::Hit& hit) {
            const Vector3Int miss = hit.hitPosition - center;
            EXPECT_TRUE(miss == Cell(0, 0) || miss == Cell(-1, 0) || miss == Cell(0, -1)) << hit.hitPosition.ToString();
        });
        const auto& hits = TicksOf(target.OnDamaged);
        Tick(50);
        // The first shell needs one tick to start and 12 to fly, and the second follows after the
        // delay of 3. The later pair lands 30 ticks, or ten delays, after the first.
        EXPECT_THAT(hits, ElementsAre(start + 13, start + 16, start + 43, start + 46));
        ClearField();
    }
}

TEST_F(Skills, AJetpackLandsBesideItsTargetUnstoppablyAndPushesItself) {
    Enemy(9, 0);
    UnitShell& user = User("Jetpack", "deathChancePercent: 0, isAirborne: true");
    std::optional<std::pair<int, Vector3Int>> landing;
    SkillOf<Jetpack>(user).OnEnd.Add(this, [&] { landing = {Now(), user.Cell()}; });
    const auto& steps = TicksOf(user.TaskMove().OnStart);
    // The stun is set from tick 4 for 50 ticks and covers the landing in tick 9, so a jetpack that
    // could be stopped would leave landing empty and fail the comparison.
    user.SetStun(4, 50);
    RunTo(8);
    // The unit's cell stays at the start for the whole flight and changes only on landing.
    EXPECT_EQ(user.Cell(), Cell(0, 0));
    RunTo(12);
    EXPECT_EQ(landing, std::pair(9, Cell(8, 0)));
    EXPECT_THAT(steps, ElementsAre(9));
}

TEST_F(Skills, AFailedJetpackKillsWhereItStood) {
    Enemy(9, 0);
    UnitShell& user = User("Jetpack", "deathChancePercent: 100");
    RunTo(2);
    EXPECT_FALSE(user.IsLiving());
    EXPECT_EQ(user.Cell(), Cell(0, 0));
}

TEST_F(Skills, AChargeHurtsOnceForEachCellThatPassesNear) {
    Enemy(7, 0);
    UnitShell& bystander = Enemy(3, 1);
    UnitShell& user = User("MeleeCharge", "damageRadius: 100");
    const auto& hits = TicksOf(bystander.OnDamaged);
    RunTo(16);
    EXPECT_EQ(user.Cell(), Cell(0, 0));
    RunTo(17);
    EXPECT_EQ(user.Cell(), Cell(6, 0));
    // The charge passes cell x in tick 11 + x, so the hits in ticks 13, 14 and 15 belong to cells
    // 2, 3 and 4, the three that touch the bystander. Cell 6 follows in tick 17, and only then
    // does the unit's own cell change.
    EXPECT_THAT(hits, ElementsAre(13, 14, 15));
}

TEST_F(Skills, AKamikazeBlastsALineThroughItsTargetByCellsNotByPictures) {
    UnitShell& target = Enemy(7, 0);
    UnitShell& behind = Enemy(11, 0);
    UnitShell& user = User("KamikazeSkill",
                           "damagePercent: 100, jumpDurationTicksPer2Cells: 4, delayBetweenExplosionsTicks: 5, "
                           "explosionSettings: [[0, 0], [2, 0], [4, 0]], dealExtraDamageForUnits: [[" +
                               GroupOf({&behind}).ToString() + ", 50]]");
    // Draws the unit far from its cell. If the blasts followed the picture, their line would not
    // run along z = 0.
    user.ShowAt({7, 0, 9});
    std::vector<std::pair<int, Vector3Int>> blasts;
    SkillOf<KamikazeSkill>(user).OnExplosion.Add(this, [&](Vector3Int cell) { blasts.emplace_back(Now(), cell); });
    const auto& deaths = TicksOf(user.OnDeath);
    RunTo(30);
    // The offsets 0, 2 and 4 continue the line from the user through the target at (7, 0), 5 ticks
    // apart. The unit dies one tick after the last blast.
    EXPECT_THAT(blasts, ElementsAre(std::pair(1, Cell(7, 0)), std::pair(6, Cell(9, 0)), std::pair(11, Cell(11, 0))));
    EXPECT_THAT(deaths, ElementsAre(12));
    EXPECT_EQ(Lost(target), 100);
    // The last blast gives 100 plus the extra 50 set for this unit's group. The blast two cells
    // earlier does not reach it.
    EXPECT_EQ(Lost(behind), 150);
}

TEST_F(Skills, AKamikazeThatNeverLeapsExplodesOnceALife) {
    data.playerData.winReasons = {BattleObjectives::destroy_enemy_hq};
    Build(Right, 20, 0, {"unitType: Headquarters"});
    UnitShell& user = Ally(
        16, 0,
        {.skills = {
             "KamikazeSkill: {damagePercent: 100, deathDamageRadius: 300}, RulesProcessor: {}, FilterByFaction: {}"}});
    // The headquarters was built before any other unit and is therefore the first one tracked.
    UnitShell& headquarters = *Tracker().Units().front();
    user.SetPosition(Cell(19, 1));
    EXPECT_EQ(Lost(headquarters), 0) << "a diagonal neighbour is not near enough";
    user.SetPosition(Cell(19, 0));
    Tick(2);
    EXPECT_FALSE(user.IsLiving());
    // The blast and the death that follows it cost 100 together, not 200. The next life starts
    // fresh: killed at (17, 0), 3 cells away, the unit adds its death damage once.
    EXPECT_EQ(Lost(headquarters), 100);

    Respawn(user, 17, 0);
    Kill(user);
    EXPECT_EQ(Lost(headquarters), 200);

    Respawn(user, 19, 0);
    Tick(2);
    EXPECT_EQ(Lost(headquarters), 300);
    EXPECT_FALSE(user.IsLiving()) << "going off as it is placed is just as deadly";
}

TEST_F(Skills, ATeleportIsSafeOnlyOnTheWayAndANegativeOffsetEndsBeyondTheTarget) {
    Enemy(10, 0, {"unitWidth: 3"});
    UnitShell& user = User("TeleportSkill",
                           "chargeTicks: 2, teleportTimeTicks: 3, teleportOffset: -2, teleportPointSearchAttempts: 1");
    std::vector<int> safeTicks;
    // Goes tick by tick because the protection is a passing state that has to be sampled. The
    // charge covers ticks 1 and 2, the journey ticks 3 to 5, and from tick 6 the unit can be hurt
    // again.
    for (int tick = 1; tick <= 8; ++tick) {
        RunTo(tick);
        if (user.IsDamageIgnored({})) safeTicks.push_back(tick);
    }
    EXPECT_THAT(safeTicks, ElementsAre(3, 4, 5));
    EXPECT_EQ(user.Cell(), Cell(14, 0));
}

TEST_F(Skills, ABackstabWorksOnceALife) {
    // With a yaw of 270 the target faces towards lower x, so the cell behind its back is (11, 5).
    UnitShell& target = Enemy(10, 5, {.yaw = 270});
    UnitShell& user =
        Ally(0, 0,
             {"moveTicksPer2Cells: 999",
              {Aimed("TeleportBehindBackSkill: {spreadAmount: 0, shotsPerCell: 1, teleportPointSearchAttempts: 1}")}});
    RunTo(40);
    EXPECT_EQ(user.Cell(), Cell(11, 5));
    // One hit in 40 ticks shows that the skill is spent; after the respawn a single tick is enough
    // for the second.
    EXPECT_EQ(Lost(target), 100);
    Kill(user);
    Respawn(user, 0, 0);
    Tick(1);
    EXPECT_EQ(Lost(target), 200);
}

TEST_F(Skills, AnAreaBuffFollowsWhoIsInsideAndEndsWithAnInterruption) {
    Enemy(15, 0);
    UnitShell& user =
        User("AOEBuffSkill",
             "skillDurationTicks: 99, startDelayTicks: 3, effectRange: 4, effectRefreshIntervalTicks: 0, "
             "affectsAllies: true, minAlliesInRangeToActivate: 1, removeBuffsOnLeavingArea: true, buffs: [{targetStat: "
             "Armor, absoluteValue: 9}], effectsOverTime: [{type: VisualOnly, duration: 999}]");
    UnitShell& leaver = Ally(2, 0);
    UnitShell& enemy = Enemy(0, 2);
    // Armor and effect have to come and go together, so the count of effects predicts the armor.
    // Comparing with exactly 9 also rejects a unit that got the buff twice, which would have 18.
    const auto isBuffed = [](UnitShell& unit) {
        EXPECT_EQ(unit.GetBuffedArmor(), 9 * unit.GetActiveEffectsAmount(VisualOnly));
        return unit.GetBuffedArmor() == 9;
    };
    RunTo(3);
    EXPECT_FALSE(isBuffed(leaver));
    RunTo(9);
    UnitShell& newcomer = Ally(-2, 0);
    // No tick passes between placing the newcomer and this check, so entering the area has to take
    // effect at once. The outer parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_THAT((std::array{isBuffed(leaver), isBuffed(newcomer), isBuffed(enemy), isBuffed(user)}),
                ElementsAre(true, true, false, false));

    leaver.SetPosition(Cell(5, 0));
    Tick(1);
    EXPECT_FALSE(isBuffed(leaver));
    EXPECT_TRUE(isBuffed(newcomer));
    // The stun interrupts the skill, which must take back its buffs immediately, and a unit placed
    // inside the range afterwards gets nothing.
    user.SetStun(Now(), 5);
    EXPECT_FALSE(isBuffed(newcomer));
    EXPECT_FALSE(isBuffed(Ally(1, 1)));
}

/// The units come and go in an order other than the battle's, so that some refreshes find them as they were affected
/// and others in another order.
TEST_F(Skills, AnAreaBuffGivesEachUnitInsideOneShareInWhicheverOrderTheyCame) {
    Enemy(15, 0);
    User("AOEBuffSkill",
         "skillDurationTicks: 99, startDelayTicks: 0, effectRange: 4, effectRefreshIntervalTicks: 0, affectsAllies: "
         "true, minAlliesInRangeToActivate: 1, removeBuffsOnLeavingArea: true, buffs: [{targetStat: Armor, "
         "absoluteValue: 9}], effectsOverTime: [{type: VisualOnly, duration: 999}]");
    const std::array units{&Ally(2, 0), &Ally(6, 0), &Ally(-6, 0)};
    const std::array<Vector3Int, 3> inside{Cell(2, 0), Cell(0, 2), Cell(-2, 0)};
    const std::array<Vector3Int, 3> outside{Cell(6, 0), Cell(0, 6), Cell(-6, 0)};
    // Unit 0 leaves in the third row and comes back in the fourth, so the order of arrival becomes
    // 1, 2, 0. The repeated row is a refresh in which nobody moves.
    const std::array<std::array<bool, 3>, 6> steps{{
        {true, false, false},
        {true, true, false},
        {false, true, true},
        {true, true, true},
        {true, true, true},
        {true, false, true},
    }};
    for (size_t step = 0; step < steps.size(); ++step) {
        for (size_t index = 0; index < units.size(); ++index) {
            const Vector3Int cell = steps[step][index] ? inside[index] : outside[index];
            // Units already in the right cell are left alone, so that staying is not mistaken for
            // leaving and entering again.
            if (units[index]->Cell() != cell) units[index]->SetPosition(cell);
        }
        Tick(1);
        for (size_t index = 0; index < units.size(); ++index) {
            const int shares = steps[step][index] ? 1 : 0;
            EXPECT_EQ(units[index]->GetBuffedArmor(), 9 * shares) << "step " << step << ", unit " << index;
            EXPECT_EQ(units[index]->GetActiveEffectsAmount(VisualOnly), shares)
                << "step " << step << ", unit " << index;
        }
    }
}

using HitEffects = Skills;

TEST_F(HitEffects, OnlyAnEffectOverTimeSkipsTheRollForACertainty) {
    // The flags say whether a random number is drawn and whether the effect takes hold. A chance
    // of 100 still draws for the buff and the stun but not for the effect over time, and a target
    // outside the vulnerable group is ruled out before any draw.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"BuffAttackEffect: {chance: 100, buff: {armor: 5}}", true, true},
        {"BuffAttackEffect: {chance: 0, buff: {armor: 5}}", true, false},
        {"StunAttackEffect: {chance: 100, delayTicks: 0}", true, true},
        {"EffectOverTimeAttackEffect: {chance: 100, vulnerableUnitGroupLink: all, effect: {type: VisualOnly, duration: "
         "9}}",
         false, true},
        {"EffectOverTimeAttackEffect: {chance: 0, vulnerableUnitGroupLink: all, effect: {type: VisualOnly, duration: "
         "9}}",
         true, false},
        {"EffectOverTimeAttackEffect: {chance: 99, vulnerableUnitGroupLink: heroes, effect: {type: VisualOnly, "
         "duration: 9}}",
         false, false},
    };
    for (const auto& [effect, rolls, takesHold] : cases) {
        UnitShell& target = Enemy(5, 0);
        Shooter("", effect);
        // Read after the units are placed, so a changed seed means a draw during the tick itself.
        const int seed = Randomizer::Seed();
        Tick(1);
        EXPECT_EQ(Randomizer::Seed() != seed, rolls) << effect;
        EXPECT_EQ(target.GetBuffedArmor() > 0 || target.IsStunned() || target.HasEffect(VisualOnly), takesHold)
            << effect;
        ClearField();
    }
}

TEST_F(HitEffects, AnAreaEffectReachesTheSidesThatItNames) {
    for (bool allies : {false, true}) {
        for (bool enemies : {false, true}) {
            UnitShell& target = Enemy(5, 0);
            UnitShell& friendly = Ally(5, 1);
            Shooter("", Format("AOEAttackEffect: {{radius: 100, affectAllies: {0}, affectEnemies: {1}}}, ", allies,
                               enemies) +
                            "BuffsAndEffectsHub: {stunDurationTicks: 9}");
            Tick(1);
            // The shot hits the target in every case, yet with both flags off not even the target
            // is stunned, so the area effect alone decides who gets the nested effect.
            EXPECT_EQ(std::pair(friendly.IsStunned(), target.IsStunned()), std::pair(allies, enemies));
            ClearField();
        }
    }
}

TEST_F(HitEffects, APushThrowsNeighboursToTheFarthestFreeCellWhenTheDamageLands) {
    // The rock takes the cell where the push would otherwise end: the free neighbour flies 3 cells
    // to (5, -4), while its mirror image has to stop at (5, 3), short of (5, 4).
    Build(Right, 5, 4, {"unitType: Rock, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 1"});
    UnitShell& target = Enemy(5, 0);
    UnitShell& blocked = Enemy(5, 1);
    UnitShell& free = Enemy(5, -1);
    Shooter("damageDelayTicks: 3",
            "PickClosestTarget: {}, CustomBehaviourAttackEffect: {}, PushAway: {pushRadius: 200, pushDistance: 2, "
            "jumpDurationTicks: 4, stunDuration: 6, affectsAllies: true}");
    const auto& jumps = TicksOf(free.TaskJump().OnStart);
    RunTo(6);
    // The shot leaves in tick 1 and its damage lands 3 ticks later, and the push waits for the
    // damage. With a jump of 4 ticks the unit is still in the air in tick 6.
    EXPECT_THAT(jumps, ElementsAre(4));
    EXPECT_TRUE(free.IsDamageIgnored({}) && !free.IsAvailableForAggro());
    RunTo(9);
    EXPECT_TRUE(free.IsStunned());
    EXPECT_THAT((std::array{target.Cell(), blocked.Cell(), free.Cell()}),
                ElementsAre(Cell(5, 0), Cell(5, 3), Cell(5, -4)));
}

TEST_F(HitEffects, AStealTakesSoldiersDamagesVehiclesAndKillsWhenThereIsNoRoom) {
    // The shot itself deals 0 percent, so any loss comes from the steal effect. Every call adds
    // another shooter, and the long cooldown keeps the earlier ones from firing again.
    const auto steal = [&](const std::string& victim) -> UnitShell& {
        UnitShell& target = Enemy(5, 0, {victim});
        Shooter("damagePercentPerShot: 0",
                "PickClosestTarget: {}, StealUnitAttackEffect: {stunDuration: 4, damagePercentToBuildings: 30, "
                "instaKillTargetIfNoRoomForUnitLeft: true}");
        Tick(3);
        return target;
    };
    UnitShell& soldier = steal("");
    EXPECT_EQ(soldier.Faction(), Left);
    EXPECT_TRUE(soldier.IsStunned() && !soldier.HasEffect(VisualOnly));
    // The stun of 4 ticks has run out by now, and the stolen soldier gets the visual effect only
    // after it.
    Tick(2);
    EXPECT_TRUE(soldier.HasEffect(VisualOnly));

    UnitShell& vehicle = steal("unitType: VehicleUnit");
    EXPECT_EQ(std::pair(vehicle.Faction(), Lost(vehicle)), std::pair(Right, 30));
    Kill(vehicle);

    while (Tracker().HasSpawnRoom(1, Left)) Ally(-9, 0);
    // The loop before has filled the left side until it has no spawn room, so the soldier cannot
    // change sides and is killed instead.
    EXPECT_FALSE(steal("").IsLiving());
}

}  // namespace
}  // namespace Vorlen::Testing
