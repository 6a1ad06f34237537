/*
 * Tests which units the targeting rules leave, and whether the fast searches over the battle's
 * spots agree with a plain pass over the whole unit list. Small tests state exact places in a
 * list. Larger ones narrow the full list with `Process`, the `UnitFilters` functions or
 * `NearestSeenEnemy`, then ask the tracker or the processor for the same and want equal units in
 * equal order. Several keep one processor or searcher through a chain of changes, since an answer
 * remembered from before a change is what could go wrong; the steps of such a chain build on each
 * other and cannot be reordered.
 */
#include <functional>

#include "battle/DiscreteBattle/BattleHelper.h"
#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/AbilityRules/RulesProcessor.h"
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/Units/Arena.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using testing::ElementsAre;
using testing::IsEmpty;

class TargetRules : public Arena {
protected:
    /// The places in `candidates` of those that the rules leave.
    std::vector<int> Survivors(const std::string& rules, UnitShell& user, const UnitList& candidates) {
        // Each call defines the same path anew. The rules narrow `left` in place, and the
        // survivors are reported by their place in the untouched `candidates`.
        SceneObject& original = DefineTemplate("Rules", "RulesProcessor: {}, " + rules);
        UnitList left = candidates;
        InstantiateWithRules(*original.GetComponent<RulesProcessor>(), user.GetRoot()).Process(user, left);
        std::vector<int> places;
        for (UnitShell* unit : left) places.push_back(std::ranges::find(candidates, unit) - candidates.begin());
        return places;
    }
};

TEST_F(TargetRules, EachKeepsWhatItShould) {
    Build(Right, 0, 3,
          {"unitType: Cover, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 1, gridObstacleStatic: false, "
           "visibilityBlocker: true"});
    // Yaw 90 turns the user toward +x, and a sector is split evenly about that direction. With 180
    // degrees (0, 4) is kept on the very edge and (-4, 1) is dropped; with 60 degrees (4, 1) is
    // kept at 14 degrees and (1, 1) is dropped at 45. The user's own cell passes both.
    UnitShell& user = Ally(0, 0, {.yaw = 90});
    const UnitList units{&user, &Ally(1, 1), &Enemy(0, 4), &Enemy(4, 1), &Enemy(-4, 1, {"unitType: VehicleUnit"})};
    const std::string pair = GroupOf({units[2], units[4]}).ToString();
    const std::string enemies = "FilterByFaction: {allowEnemies: true}, ";

    // Distances run from edge to edge: (0, 4) gives 4 - 0.5 - 0.5 = 3 and passes a maximum of 3,
    // while (4, 1) gives about 3.12 and does not. The wall at (0, 3) hides the nearest enemy, so
    // preferring visible ones picks place 3. Rules run in the order written: picking the closest
    // before filtering by faction leaves nobody, because the one picked is no enemy.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"AngleInRange: {sector: 180}", {0, 1, 2, 3}},
        {"AngleInRange: {sector: 60}", {0, 3}},
        {"DistanceInRange: {minDistance: 2, maxDistance: 3}", {2}},
        {"ExcludeMyself: {}", {1, 2, 3, 4}},
        {"ExcludeOwner: {}, FilterByFaction: {allowAllies: true}", {1}},
        {"FilterByFaction: {}", {}},
        {"FilterByUnitGroup: {unitGroupLink: " + pair + "}", {2, 4}},
        {"HasNoLockedTargets: {}", {0, 1, 2, 3, 4}},
        {"OtherUnitInTheLine: {pathPredictionCells: 2}", {2}},
        {"OtherUnitInTheLine: {pathPredictionCells: 1}", {}},
        {"OtherUnitInTheLine: {pathPredictionCells: -1}", {}},
        {enemies + "PickClosestTarget: {}", {2}},
        {enemies + "PickClosestTarget: {visibleTargetHasHigherPriority: true}", {3}},
        {"PickClosestTarget: {}, FilterByFaction: {allowEnemies: true}", {}},
        {"PrioritizeMovingTargets: {}", {3}},
        {"PrioritizeTargetsOfGroup: {group: " + pair + "}", {2, 4}},
        {enemies + "PrioritizeTargetsOfGroup: {group: heroes}", {2}},
        {"RetreatStateIs: {states: [NoRetreat]}", {0, 1, 2, 3, 4}},
        {"RetreatStateIs: {states: [RetreatMoving]}", {}},
    };
    for (const auto& [rules, expected] : cases) EXPECT_EQ(Survivors(rules, user, units), expected) << rules;
}

TEST(GroupMembership, RemembersGroupsByTheirBitsAndAsksThoseWithoutOneEachTime) {
    const LinkToUnit tank("tank");
    const LinkToUnit jeep("jeep");
    UnitGroup tanks(UnitGroup::GroupType::WhiteList, {tank});
    UnitGroup others(UnitGroup::GroupType::BlackList, {tank});
    const UnitGroup jeeps(UnitGroup::GroupType::WhiteList, {jeep});
    // Bits 0 and 63 are the two ends of a 64-bit word. `jeeps` is given no bit and takes the way
    // without memory.
    tanks.memberBit = 0;
    others.memberBit = 63;
    UnitFilters::GroupMembership ofTank;
    UnitFilters::GroupMembership ofJeep;
    // The second round meets what the first one stored. A remembered no has to stay a no, which is
    // why both answers occur for groups with a bit.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(ofTank.Test(tanks, tank));
        EXPECT_FALSE(ofTank.Test(others, tank));
        EXPECT_FALSE(ofTank.Test(jeeps, tank));
        EXPECT_FALSE(ofJeep.Test(tanks, jeep));
        EXPECT_TRUE(ofJeep.Test(others, jeep));
        EXPECT_TRUE(ofJeep.Test(jeeps, jeep));
    }
}

TEST_F(TargetRules, EffectsOnTheUserWidenItsRangeAndItsChoiceOfSide) {
    UnitShell& user = Ally(0, 0);
    const UnitList units{&Ally(9, 0)};
    const std::string rules = "FilterByFaction: {allowEnemies: true}, DistanceInRange: {maxDistance: 2}";
    // Friendly fire makes the ally a valid target, but it is still too far: 9 cells less two half
    // widths are 8, and the rule allows 2. The override of 8 then lets it in exactly at the limit.
    user.AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 9});
    EXPECT_THAT(Survivors(rules, user, units), IsEmpty());
    user.AddEffectFromAbility({.type = EffectOverTimeType::OverrideMaxAtttackRange, .value = 8, .duration = 9});
    EXPECT_THAT(Survivors(rules, user, units), ElementsAre(0));
}

// Among three, the tie goes to the earlier unit in {5, 5, 1} alone; with the weak one in the
// middle or in front the later wins again. The outcome hangs on the order of the comparisons, so a
// plain scan for the largest ratio would not give the same units.
TEST_F(TargetRules, TiesForTheMostDangerousTargetGoToTheLaterExceptAmongThree) {
    UnitShell& user = Ally(0, 0);
    // With no damage, a unit gets no health either, and so a ratio that is not a number.
    const std::pair<std::vector<int>, int> cases[] = {{{5, 5}, 1},       {{5, 5, 1}, 0},   {{5, 1, 5}, 2},
                                                      {{1, 5, 5}, 2},    {{5, 5, 5}, 2},   {{5, 6, 1}, 1},
                                                      {{5, 5, 1, 1}, 1}, {{0, 1, 0, 0}, 1}};
    for (const auto& [damages, winner] : cases) {
        UnitList units;
        for (int damage : damages) {
            // Units of earlier cases stay on the same cell, but the rule sees only the list it is
            // handed.
            units.push_back(&Enemy(5, 0, {Format("damage: {0}", damage)}));
            // No tick follows, so the emptied unit stays a candidate. In the last case three such
            // ratios have to lose to the one real number.
            if (damage == 0) units.back()->Damage(nullptr, {.damage = Health});
        }
        EXPECT_THAT(Survivors("PrioritizeHighDamageHealthRatioTargets: {}", user, units), ElementsAre(winner))
            << testing::PrintToString(damages);
    }
}

/// The enemy that `BattleTracker::GetUnitToAggro` should find, read from the whole list.
UnitShell* NearestSeenEnemy(const UnitList& units, UnitShell& searcher) {
    // A priority group takes the place of the searcher's own aggro targets; the two are not
    // combined.
    const auto priority = UnitFilters::PriorityGroup(searcher);
    const UnitGroup* group = priority ? priority.get() : searcher.Config().aggroTargets.get();
    const bool friendlyFire = searcher.HasEffect(EffectOverTimeType::FriendlyFire);
    // Distances stay squared, and the radius itself is still in reach: with an aggroRadius of 5, a
    // unit 3 cells by 4 away passes with 25. Unlike the range rules, this measures between cells
    // and ignores width.
    int best = searcher.Stats().aggroRadius * searcher.Stats().aggroRadius;
    UnitShell* found = nullptr;
    for (UnitShell* unit : units) {
        const bool hostile = friendlyFire || unit->Faction() != searcher.Faction();
        if (unit == &searcher || !hostile || !unit->IsAvailableForAggro() || !UnitFilters::IsInGroup(*unit, group))
            continue;
        const int distance = (unit->Cell() - searcher.Cell()).SqrMagnitude();
        // The `<=` lets a later unit at the same distance replace an earlier one, and the tracker
        // has to settle ties the same way. A Gorlass is found without a line of sight.
        if (distance <= best && (unit->Stats().isGorlass || BattleHelper::CanSee(searcher, *unit))) {
            best = distance;
            found = unit;
        }
    }
    return found;
}

TEST_F(TargetRules, SearchesOfTheSpotsFindWhatTheWholeListGives) {
    for (const auto& [x, z] : {std::pair(0, 3), {5, -4}, {-8, 10}, {-2, -2}}) {
        Build(Right, x, z,
              {"unitType: Cover, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 1, "
               "gridObstacleStatic: false, visibilityBlocker: true"});
    }
    // Both sides of 0, wide and narrow, some moved, one fallen and one back from its pool, some immune to aggro and
    // one turned; more than two words of the fast search's sets, so that some words are full.
    const std::string skillRules[] = {
        "FilterByFaction: {allowEnemies: true}, DistanceInRange: {maxDistance: 6}, PickClosestTarget: {}",
        "DistanceInRange: {minDistance: 2, maxDistance: 9}, ExcludeMyself: {}",
        "FilterByFaction: {allowAllies: true}, AngleInRange: {sector: 90}, DistanceInRange: {maxDistance: 5}",
        "FilterByFaction: {allowEnemies: true}, ExcludeMyself: {}, PickClosestTarget: {}",
    };
    UnitList units;
    for (int index = 0; index < 150; ++index) {
        const Spec spec{index % 5 == 0 ? "unitWidth: 3, aggroRadius: 9" : "aggroRadius: 6",
                        {"Empty: {}, RulesProcessor: {}, " + skillRules[index % 4]}};
        // The remainders scatter the units without chance, x from -30 to 30 and z from -23 to 23:
        // index 1 lands on (7, -17) and index 2 on (-17, -11). Odd indices are allies and even
        // ones enemies.
        const int x = index * 37 % 61 - 30;
        const int z = index * 53 % 47 - 23;
        units.push_back(index % 2 ? &Ally(x, z, spec) : &Enemy(x, z, spec));
    }
    // Past the outermost strips of the fast search, which take in every cell beyond them.
    for (const auto& [x, z] : {std::pair(70, 3), {-66, -41}, {4, 68}}) units.push_back(&Enemy(x, z));
    units[3]->Relocate(Cell(1, 1));
    units[7]->Relocate(Cell(-5, 4));
    Kill(*units[5]);
    Kill(*units[9]);
    // Unit 9 left the battle's list and joins it again at the end, so its place there no longer
    // follows its index.
    Respawn(*units[9], 2, -1);
    // This takes 4, 11, 18 and so on. Unit 11 is also turned below, so that one unit carries both
    // changes.
    for (int index = 4; index < 150; index += 7) {
        units[index]->AddEffectFromAbility({.type = EffectOverTimeType::ImmuneToAggro, .duration = 99});
    }
    ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(*units[11]));
    UnitList some;
    for (int index = 0; index < 150; index += 3) some.push_back(units[index]);
    const LinkToUnitGroup group = GroupOf(some);
    const std::string inGroup = "FilterByUnitGroup: {unitGroupLink: " + group.ToString() + "}";
    units[10]->AddEffectFromAbility(
        {.type = EffectOverTimeType::TargetPriority, .duration = 99, .unitGroupFilter = group});
    units[12]->AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 99});
    // Each brings a state of its own: 0 is wide, 3 and 7 were moved, 9 is back from the pool, 10
    // has a priority group, 11 has turned and 12 is under friendly fire.
    UnitList users{units[0], units[3], units[7], units[9], units[10], units[11], units[12]};
    // These four have a group filter among their skill's rules, so the skill searches further down
    // are compared with one too.
    for (const std::string& rules : skillRules) {
        users.push_back(
            &Ally(-3, 2, {"aggroRadius: 14", {"Empty: {}, RulesProcessor: {}, " + inGroup + ", " + rules}}));
    }

    // Among these are a reach beyond the whole field, a negative one, one with a lower bound, and
    // two sets without a distance, where a search cannot narrow by place.
    const std::string rules[] = {
        "DistanceInRange: {maxDistance: 3}",
        "FilterByFaction: {allowEnemies: true}, DistanceInRange: {minDistance: 2, maxDistance: 9}, ExcludeMyself: {}",
        "DistanceInRange: {maxDistance: 400}",
        "DistanceInRange: {maxDistance: -3}",
        "FilterByFaction: {allowAllies: true}, DistanceInRange: {maxDistance: 7}, " + inGroup,
        "DistanceInRange: {maxDistance: 12}, ExcludeOwner: {}, " + inGroup + ", PickClosestTarget: {}",
        "FilterByFaction: {allowEnemies: true}",
        "ExcludeOwner: {}, " + inGroup + ", AngleInRange: {sector: 90}",
    };
    for (const std::string& each : rules) {
        SceneObject& original = DefineTemplate("Rules", "RulesProcessor: {}, " + each);
        for (UnitShell* user : users) {
            const auto& processor = InstantiateWithRules(*original.GetComponent<RulesProcessor>(), user->GetRoot());
            // `everyone` is the measure, made by passing all living units through the rules, and
            // `near` is the answer under test. Comparing the lists compares their order as well.
            UnitList everyone;
            Tracker().GetLivingUnits(everyone);
            processor.Process(*user, everyone);
            UnitList near;
            processor.ProcessLivingUnits(Tracker(), *user, near);
            EXPECT_EQ(near, everyone) << each << " from " << user->Cell().ToString();
            const auto wide = [](const UnitShell& unit) { return unit.Width() > 1; };
            const auto firstWide = std::ranges::find_if(everyone, [&](const UnitShell* unit) { return wide(*unit); });
            // The answer has to be the first wide unit of the full result, not just some wide
            // unit, and null if there is none.
            EXPECT_EQ(processor.FindLivingUnit(Tracker(), *user, wide),
                      firstWide != everyone.end() ? *firstWide : nullptr)
                << each << " from " << user->Cell().ToString();
            // A count stops at `most`: with five units left by the rules, the limits 0, 1, 3, 5
            // and 6 give 0, 1, 3, 5 and 5.
            for (const size_t most : {size_t{0}, size_t{1}, size_t{3}, everyone.size(), everyone.size() + 1}) {
                EXPECT_EQ(processor.CountLivingUnits(Tracker(), *user, most), std::min(everyone.size(), most))
                    << each << " from " << user->Cell().ToString() << " up to " << most;
            }
        }
    }
    for (UnitShell* user : users) {
        BaseSkill& skill = *user->GetSkillObjects().front();
        const auto priority = UnitFilters::PriorityGroup(*user);
        UnitList everyone = Tracker().Units();
        // `FindSuitableTarget` works on the list it is given, so what `GetTargetsForSkill` leaves
        // out by itself is removed by hand first: the user, units not available for aggro, and
        // those outside the priority group.
        UnitFilters::KeepIf(everyone, [&](const UnitShell& unit) {
            return &unit != user && unit.IsAvailableForAggro() && UnitFilters::IsInGroup(unit, priority.get());
        });
        skill.FindSuitableTarget(*user, everyone);
        UnitList near;
        user->GetTargetsForSkill(skill, near);
        EXPECT_EQ(near, everyone) << user->GetName();
        UnitShell* nearest = NearestSeenEnemy(Tracker().Units(), *user);
        EXPECT_EQ(Tracker().GetUnitToAggro(*user), nearest) << user->GetName();
        EXPECT_EQ(Tracker().HasUnitToAggro(*user), nearest != nullptr) << user->GetName();
    }
    // The radii include zero, a negative one and a very large one, and for each the spots have to
    // agree with the two list filters.
    for (const int radius : {0, 350, 1250, -300, 20000}) {
        UnitList everyone = Tracker().Units();
        UnitFilters::ByRange(everyone, units[3]->Cell(), Cm(radius));
        UnitFilters::ByAlive(everyone);
        const UnitList near = LivingUnitsInRange(Tracker(), units[3]->Cell(), Cm(radius));
        EXPECT_EQ(near, everyone) << radius;
        // The filter below takes a bare pointer, so this has to live until the search is done.
        const auto inSome = UnitFilters::LoadGroup(group);
        // Unit 3 is itself a member of the group, as its index is a multiple of 3, so the
        // exception and the group each have something to remove.
        SpotFilter filter{.except = units[3]};
        filter.AddGroup(inSome.get());
        UnitFilters::ByUnitGroup(everyone, inSome.get());
        std::erase(everyone, units[3]);
        EXPECT_EQ(LivingUnitsInRange(Tracker(), units[3]->Cell(), Cm(radius), filter), everyone) << radius;
    }
}

TEST_F(TargetRules, ACountGivesWhatTheWholeListGivesAfterEachChangeToTheUnitsItCountedBefore) {
    UnitShell& user = Ally(0, 0);
    // All four are in reach, the one at (3, 3) thanks to its width: 4.24 - 1.5 - 0.5 = 2.24, where
    // a narrow unit would be at 3.24. `far` is in the group but out of reach, and `stranger` is in
    // reach but not in the group.
    const UnitList near{&Ally(1, 0), &Ally(0, 2), &Ally(-2, 1), &Ally(3, 3, {"unitWidth: 3"})};
    UnitShell& far = Ally(9, 0);
    UnitShell& stranger = Ally(0, -1);
    Enemy(1, 1);
    UnitList members = near;
    members.push_back(&far);
    const std::string inGroup = "FilterByUnitGroup: {unitGroupLink: " + GroupOf(members).ToString() + "}";
    SceneObject& original = DefineTemplate("Rules",
                                           "RulesProcessor: {}, FilterByFaction: {allowAllies: true}, ExcludeMyself: "
                                           "{}, DistanceInRange: {maxDistance: 3}, " +
                                               inGroup);
    // One processor serves all the changes; a new one for each would have nothing remembered to
    // test.
    const auto& processor = InstantiateWithRules(*original.GetComponent<RulesProcessor>(), user.GetRoot());
    // When `far` comes near, the first unit is already back, so five are in reach and even the
    // highest limit below is filled.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a counted unit walks off", [&] { near[0]->Relocate(Cell(8, 8)); }},
        {"it comes back", [&] { near[0]->Relocate(Cell(1, 0)); }},
        {"another of the group comes near", [&] { far.Relocate(Cell(-1, -1)); }},
        {"one of no group stands among them", [&] { stranger.Relocate(Cell(1, -1)); }},
        {"a counted unit falls", [&] { Kill(*near[1]); }},
        {"it is back from its pool", [&] { Respawn(*near[1], 0, 2); }},
        {"a counted unit turns", [&] { ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(*near[2])); }},
        {"the user walks off", [&] { user.Relocate(Cell(-9, -9)); }},
        {"the user comes back", [&] { user.Relocate(Cell(0, 1)); }},
        {"the user turns", [&] { ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(user)); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        UnitList everyone;
        Tracker().GetLivingUnits(everyone);
        processor.Process(user, everyone);
        // Each count but the first may be answered by the units that the one before counted.
        for (const size_t most : {3, 3, 1, 1, 3, 4, 2, 5}) {
            EXPECT_EQ(processor.CountLivingUnits(Tracker(), user, most), std::min(everyone.size(), most))
                << change << ", up to " << most;
        }
    }
}

TEST_F(TargetRules, ACountForAGroupReachesAsFarAsItsWidestMemberWhenItJoinsLater) {
    UnitShell& user = Ally(0, 0);
    // A wider unit outside the group, and one of the group that leaves before the first count and comes back wider
    // than the rest.
    Ally(0, -6, {"unitWidth: 7"});
    // Six cells off, this unit is at 6 - 2.5 - 0.5 = 3, just within reach, and seven cells off it
    // is at 4. With the narrow member near throughout, the steps below count 1, 2, 1 and 2.
    UnitShell& wide = Ally(30, 0, {"unitWidth: 5"});
    UnitShell& narrow = Ally(2, 0);
    const std::string inGroup = "FilterByUnitGroup: {unitGroupLink: " + GroupOf({&wide, &narrow}).ToString() + "}";
    SceneObject& original =
        DefineTemplate("Rules",
                       "RulesProcessor: {}, FilterByFaction: {allowAllies: true}, ExcludeMyself: {}, DistanceInRange: "
                       "{maxDistance: 3}, " +
                           inGroup);
    const auto& processor = InstantiateWithRules(*original.GetComponent<RulesProcessor>(), user.GetRoot());
    // Gone before the first count, so that the count starts with the narrow member alone and has
    // to reach further once the wide one is back.
    Kill(wide);
    // Six cells off, the wide one is within reach, but not the strips of the narrow ones' reach.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"the group without its wide member", [] {}},
        {"the wide member back from its pool", [&] { Respawn(wide, 6, 0); }},
        {"it steps out of reach", [&] { wide.Relocate(Cell(7, 0)); }},
        {"it steps back", [&] { wide.Relocate(Cell(-6, 0)); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        UnitList everyone;
        Tracker().GetLivingUnits(everyone);
        processor.Process(user, everyone);
        // The limit of 5 is above the group's two members, so the count is never cut short.
        EXPECT_EQ(processor.CountLivingUnits(Tracker(), user, 5), everyone.size()) << change;
    }
}

TEST_F(TargetRules, SearchesThatFoundNobodyGiveWhatTheWholeListGivesAfterEachChangeNearThem) {
    // Both the aggro radius and the skill's range are 4, but they measure differently: the first
    // between cells, the second between edges. At 6 cells the neighbour is out of both, at 3 it is
    // within both.
    UnitShell& searcher = Ally(0, 0,
                               {"aggroRadius: 4",
                                {"Empty: {}, RulesProcessor: {}, FilterByFaction: {allowEnemies: true}, "
                                 "DistanceInRange: {maxDistance: 4}, PickClosestTarget: {}"}});
    // One steps about inside the searcher's block of strips, one comes from afar, one nearby changes sides.
    UnitShell& neighbour = Enemy(6, 0);
    UnitShell& stranger = Enemy(40, 0);
    UnitShell& turncoat = Ally(2, 0);
    Ally(0, 2);
    // The wide enemy at (-9, 0) sets the two searches apart: 9 - 2.5 - 0.5 = 6 is just within the
    // raised skill range, while its cell is far outside the aggro radius. Near (-20, -18) the
    // searches first find nobody, and the enemy placed there next has to undo whatever they
    // remembered. Walking back tests the old cell again.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"an enemy of the block steps into reach", [&] { neighbour.Relocate(Cell(3, 0)); }},
        {"it steps back", [&] { neighbour.Relocate(Cell(6, 0)); }},
        {"an enemy comes from afar", [&] { stranger.Relocate(Cell(2, 1)); }},
        {"it falls", [&] { Kill(stranger); }},
        {"it is back from its pool", [&] { Respawn(stranger, 1, 1); }},
        {"it walks off", [&] { stranger.Relocate(Cell(40, 0)); }},
        {"an ally near turns", [&] { ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(turncoat)); }},
        {"it becomes immune to aggro",
         [&] { turncoat.AddEffectFromAbility({.type = EffectOverTimeType::ImmuneToAggro, .duration = 99}); }},
        {"the range of the searcher's skill grows",
         [&] { searcher.AddEffectFromAbility({.type = EffectOverTimeType::OverrideMaxAtttackRange, .value = 6}); }},
        {"a wide enemy is placed at the edge of the skill's reach", [&] { Enemy(-9, 0, {"unitWidth: 5"}); }},
        {"the searcher comes under friendly fire",
         [&] { searcher.AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 99}); }},
        {"the searcher walks off", [&] { searcher.Relocate(Cell(-20, -18)); }},
        {"an enemy is placed near it", [&] { Enemy(-19, -18); }},
        {"the searcher walks back", [&] { searcher.Relocate(Cell(0, 0)); }},
    };
    BaseSkill& skill = *searcher.GetSkillObjects().front();
    for (const auto& [change, apply] : changes) {
        apply();
        // The expected answers are worked out before the first search. No tick or change falls
        // between the three searches, so they all have to agree with them.
        UnitShell* nearest = NearestSeenEnemy(Tracker().Units(), searcher);
        UnitList targets = Tracker().Units();
        UnitFilters::KeepIf(targets,
                            [&](const UnitShell& unit) { return &unit != &searcher && unit.IsAvailableForAggro(); });
        skill.FindSuitableTarget(searcher, targets);
        // The second search of each from a cell marks it as vacant, and the third may be answered by the mark.
        for (int search = 0; search < 3; ++search) {
            EXPECT_EQ(Tracker().GetUnitToAggro(searcher), nearest) << change << ", search " << search;
            EXPECT_EQ(Tracker().HasUnitToAggro(searcher), nearest != nullptr) << change << ", search " << search;
            UnitList near;
            searcher.GetTargetsForSkill(skill, near);
            EXPECT_EQ(near, targets) << change << ", search " << search;
        }
    }
}

TEST_F(TargetRules, WhetherThereIsOneToAggroIsWhatTheWholeListSaysAfterEachChangeToTheOneFoundBefore) {
    Build(Left, 0, 3,
          {"unitType: Cover, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 1, gridObstacleStatic: false, "
           "visibilityBlocker: true"});
    // The wall at (0, 3) separates sight from distance. A unit at (0, 4) is within the radius of 5
    // but straight behind it, and from (-1, 2) the line to (1, 4) runs through the wall's cell.
    UnitShell& searcher = Ally(0, 0, {"aggroRadius: 5"});
    UnitShell& found = Enemy(0, 2);
    // Each change but the first leaves the unit found before in doubt; the question comes before a new search.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"it walks out of reach", [&] { found.Relocate(Cell(6, 0)); }},
        {"it comes back", [&] { found.Relocate(Cell(2, 0)); }},
        {"it steps behind a wall", [&] { found.Relocate(Cell(0, 4)); }},
        {"it steps out", [&] { found.Relocate(Cell(1, 4)); }},
        {"the searcher steps behind the wall", [&] { searcher.Relocate(Cell(-1, 2)); }},
        {"it falls", [&] { Kill(found); }},
        {"it is back from its pool", [&] { Respawn(found, 2, 0); }},
        {"it turns", [&] { ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(found)); }},
        {"the searcher comes under friendly fire",
         [&] { searcher.AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 99}); }},
        {"it becomes immune to aggro",
         [&] { found.AddEffectFromAbility({.type = EffectOverTimeType::ImmuneToAggro, .duration = 99}); }},
        {"the searcher falls and is back",
         [&] {
             Kill(searcher);
             // The same object comes back, so what it had found in its former life could linger.
             Respawn(searcher, 0, 0);
         }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        UnitShell* nearest = NearestSeenEnemy(Tracker().Units(), searcher);
        // Asked first, while the unit found in the step before may still be remembered. The full
        // search then brings that up to date, and the question is put again to check what it left
        // behind.
        EXPECT_EQ(Tracker().HasUnitToAggro(searcher), nearest != nullptr) << change;
        EXPECT_EQ(Tracker().GetUnitToAggro(searcher), nearest) << change;
        EXPECT_EQ(Tracker().HasUnitToAggro(searcher), nearest != nullptr) << change;
    }
}

TEST_F(TargetRules, ASearchNarrowsAnewForAnotherUserOrOneThatChangedSidesOrCameUnderFriendlyFire) {
    UnitShell& user = Ally(0, 0);
    UnitShell& other = Enemy(1, 0);
    // Counting the two above, the battle's list runs user, other, near[0], near[1], near[2], and
    // the wanted lists keep that order.
    const UnitList near{&Ally(2, 0), &Enemy(0, 2), &Ally(-2, 0)};
    SceneObject& original =
        DefineTemplate("Rules",
                       "RulesProcessor: {}, FilterByFaction: {allowEnemies: true}, ExcludeMyself: {}, "
                       "DistanceInRange: {maxDistance: 3}");
    const auto& processor = InstantiateWithRules(*original.GetComponent<RulesProcessor>(), user.GetRoot());
    const auto expect = [&](UnitShell& searcher, const UnitList& wanted) {
        UnitList found;
        processor.ProcessLivingUnits(Tracker(), searcher, found);
        EXPECT_EQ(found, wanted) << searcher.GetName();
        // The limit of 9 is above the five units here, so it never caps the count.
        EXPECT_EQ(processor.CountLivingUnits(Tracker(), searcher, 9), wanted.size()) << searcher.GetName();
    };
    expect(user, {&other, near[1]});
    // The same processor now serves a unit of the other side, so the sides it picked for `user`
    // must not be used again.
    expect(other, {&user, near[0], near[2]});
    // Once turned, the user shares a side with `other` and near[1], and its former allies become
    // its targets. Friendly fire then adds the rest, all but the user itself.
    ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(user));
    expect(user, {near[0], near[2]});
    user.AddEffectFromAbility({.type = EffectOverTimeType::FriendlyFire, .duration = 9});
    expect(user, {&other, near[0], near[1], near[2]});
}

TEST_F(TargetRules, SearchesInTwoGroupsFindTheirCommonMembersWhenEitherIsNewToTheSpots) {
    UnitList units;
    for (int x = 0; x < 8; ++x) units.push_back(&Ally(x, 0));
    // More groups than the spots make room for at first, so that a new one moves those already known.
    std::vector<std::shared_ptr<const UnitGroup>> groups;
    for (int index = 0; index < 40; ++index) {
        UnitList some;
        for (int place = 0; place < std::ssize(units); ++place) {
            // Each group lacks every third unit, shifted by one from the group before. Group 0
            // leaves out 0, 3 and 6, group 1 leaves out 2 and 5, and so the two share 1, 4 and 7.
            if ((place + index) % 3 != 0) some.push_back(units[place]);
        }
        // The filters below hold bare pointers, and this list keeps the groups alive for them.
        groups.push_back(UnitFilters::LoadGroup(GroupOf(some)));
    }
    // Neighbouring pairs overlap, so from the second pair on, one group has already been searched
    // with and the other has not.
    for (size_t index = 0; index + 1 < groups.size(); ++index) {
        SpotFilter filter;
        ASSERT_TRUE(filter.AddGroup(groups[index].get()));
        ASSERT_TRUE(filter.AddGroup(groups[index + 1].get()));
        UnitList both = units;
        UnitFilters::ByUnitGroup(both, groups[index].get());
        UnitFilters::ByUnitGroup(both, groups[index + 1].get());
        EXPECT_EQ(LivingUnitsInRange(Tracker(), Cell(0, 0), Cm(2000), filter), both) << index;
    }
}

TEST_F(TargetRules, TheSpotsFindTheUnitsAfterOnesThatFellAcrossTheWordsOfTheirSets) {
    UnitList units;
    // With 64 units to a word, 129 fill two words and put one unit into a third.
    for (int index = 0; index < 129; ++index) units.push_back(&Ally(index % 16, index / 16));
    // The first fall takes the list from three words to two, the others move units over a word's edge, and each
    // newcomer takes the place after the last.
    for (const size_t fallen : {0, 63, 64, 1}) {
        Kill(*units[fallen]);
        Ally(20, static_cast<int>(fallen));
        UnitList living = Tracker().Units();
        UnitFilters::ByAlive(living);
        EXPECT_EQ(LivingUnitsInRange(Tracker(), Cell(0, 0), Cm(5000)), living) << "after " << fallen;
    }
}

TEST_F(TargetRules, MarkedUnitsHoldWhatTheirListHolds) {
    UnitList units;
    for (int x = 0; x < 6; ++x) units.push_back(&Ally(2 * x, 0));
    Kill(*units[1]);  // It leaves the battle's list, and has no place to be marked by.
    ASSERT_EQ(units[1]->SpotIndex(), -1);
    // The first list includes the fallen unit, which has to be reported as held although it cannot
    // be marked by a place. The empty list has to hold nobody.
    for (const UnitList& some : {UnitList{units[0], units[1], units[4]}, UnitList{units[5]}, UnitList{}}) {
        const MarkedUnits marked(some);
        for (UnitShell* unit : units) EXPECT_EQ(marked.Contains(*unit), Contains(some, unit)) << unit->GetName();
    }
}

TEST_F(TargetRules, TheSpotsMayHoldABuildingOnASideJustWhileALivingOneIsOnIt) {
    const auto expect = [&](const std::string& moment) {
        for (const Factions side : {Left, Right}) {
            // Worked out afresh from the whole list, so an answer that stays yes after the last
            // building is gone fails just like a missing one.
            const bool standing = std::ranges::any_of(Tracker().Units(), [&](const UnitShell* unit) {
                return unit->Faction() == side && unit->IsLiving() && unit->IsBuilding();
            });
            EXPECT_EQ(Tracker().Spots().MayHoldBuilding(side), standing) << moment << " on " << Format("{0}", side);
        }
    };
    UnitShell& first = Ally(0, 0);
    expect("soldiers only");
    UnitShell& wall = Enemy(3, 0, {"unitType: Cover"});
    Enemy(5, 0);
    expect("a wall");
    ASSERT_TRUE(Tracker().TryConvertUnitToEnemyFaction(wall));
    expect("a turned wall");
    // This soldier was placed before the wall, so its fall moves the wall up in the list. Whatever
    // is remembered by place has to move along.
    Kill(first);
    expect("a turned wall after a unit before it left the list");
    Kill(wall);
    expect("a fallen wall");
    UnitShell& another = Enemy(7, 0, {"unitType: Cover"});
    Kill(another);
    // The same wall comes back as a living building, so the yes that its fall took away has to
    // return.
    Respawn(another, 7, 0);
    expect("a wall back from its pool");
}

}  // namespace
}  // namespace Vorlen::Testing
