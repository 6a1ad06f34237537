/*
 * Plays small battles tick by tick and checks what single units do: lose health and die, hold
 * buffs and timed effects, choose targets, walk, and start again after death. A test places units
 * with the fixture's helpers, gives them orders, moves the clock with RunTo (to an absolute tick)
 * or Tick (by a count), and then compares state. TicksOf turns an event into a growing list of the
 * ticks on which it fired, so it has to be attached before the event of interest. The suite names
 * are aliases of one fixture, Arena. Where timing is intricate, a test works out the expected
 * result with a plain model of its own.
 */
#include <functional>
#include <map>
#include <ranges>

#include "battle/DiscreteBattle/Covers/Cover.h"
#include "battle/DiscreteBattle/Units/GridNavigator.h"
#include "battle/DiscreteBattle/Units/HealthTracker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "battle/DiscreteBattle/Units/UnitStatGenerator.h"
#include "battle/Units/Arena.h"

namespace Vorlen::Testing {
namespace {

using namespace Battle;
using enum EffectOverTimeType;
using testing::ElementsAre;

using UnitHealth = Arena;
using UnitEffects = Arena;
using UnitMovement = Arena;
using UnitLife = Arena;
using UnitDecisions = Arena;

/// A unit without skills walks only if it does not stop for them.
const std::string Walker = "stopMovingOnSkillUse: false, aggroRadius: 0, moveTicksPer2Cells: 10";

// The losses fit damage * 50 / (50 + armour - penetration), truncated. Armour 100 with penetration
// 30 leaves 70, so 100 * 50 / 120 = 41.67 becomes 41. Penetration above the armour gives no bonus:
// armour 10 against 30 still costs 100, not more.
TEST_F(UnitHealth, ArmourLessPenetrationReducesDamage) {
    struct Case {
        int armor, penetration;
        bool ignoreArmor;
        int lost;
    };
    for (const Case& each : {Case{0, 0, false, 100},
                             {50, 0, false, 50},
                             {100, 30, false, 41},
                             {10, 30, false, 100},
                             {100, 0, true, 100}}) {
        UnitShell& unit = Ally(0, 0, {Format("armor: {0}", each.armor)});
        unit.Damage(nullptr, {.damage = 100, .armorPenetration = each.penetration, .ignoreArmor = each.ignoreArmor});
        EXPECT_EQ(Lost(unit), each.lost) << "armour " << each.armor;
    }
}

// Armour is settled when the hit is dealt, not when it lands. The buff therefore has to come after
// Damage: if armour were read at landing, the loss would be 50 instead of 100.
TEST_F(UnitHealth, ADelayedHitIsAnnouncedAtOnceAndLandsLaterThroughTheOldArmour) {
    UnitShell& unit = Ally(0, 0);
    const auto& announced = TicksOf(unit.OnDamaged);
    RunTo(10);
    unit.Damage(nullptr, {.damage = 100, .delayTicks = 3});
    unit.AddBuff({.armor = 50});
    RunTo(20);
    // The announcement belongs to tick 10, when the hit was dealt, while the tick of last damage
    // is the landing tick, 10 + 3.
    EXPECT_THAT(announced, ElementsAre(10));
    EXPECT_EQ(unit.LastDamagedTick().Value(), 13);
    EXPECT_EQ(Lost(unit), 100);
}

// Hits overlap, share a landing tick and are dealt out of landing order, so a queue that looked
// just at its oldest or newest entry would fail here.
TEST_F(UnitHealth, EachDelayedHitLandsOnItsOwnTickHoweverTheOthersAreDue) {
    UnitShell& unit = Ally(0, 0);
    struct Hit {
        int tick, delay;
    };
    const Hit hits[] = {{0, 5}, {0, 1}, {2, 3}, {2, 3}, {2, 9}, {6, 1}, {6, 4}, {14, 2}};
    // The model assumes that the battle starts at tick 0. A later start would skip the hits given
    // for the ticks before it, yet still count them as landed.
    for (int tick = Now(); tick < 20; ++tick) {
        for (size_t index = 0; index < std::size(hits); ++index) {
            // Every hit costs its own power of two, so the total lost tells exactly which hits
            // have landed. After tick 5 the hits 0 to 3 are in: 1 + 2 + 4 + 8 = 15.
            if (hits[index].tick == tick) unit.Damage(nullptr, {.damage = 1 << index, .delayTicks = hits[index].delay});
        }
        RunTo(tick + 1);
        int landed = 0;
        for (size_t index = 0; index < std::size(hits); ++index) {
            if (hits[index].tick + hits[index].delay <= tick + 1) landed += 1 << index;
        }
        EXPECT_EQ(Lost(unit), landed) << "after tick " << tick + 1;
    }
}

// No tick is played between adding the effect and asking, so the answer comes from within the
// start delay of 5. The inner loop goes through all damage types, so an immunity that blocked a
// second type would fail as well.
TEST_F(UnitHealth, AnImmunityBlocksItsOwnKindOfDamageEvenDuringItsDelay) {
    using Type = DamageEvent::Type;
    const std::pair<EffectOverTimeType, Type> immunities[] = {{IgnoreStrayHitDamage, Type::StrayHit},
                                                              {IgnoreAOEDamage, Type::AOE},
                                                              {IgnoreDirectDamage, Type::Direct},
                                                              {IgnoreAbilityDamage, Type::Ability},
                                                              {IgnoreEffectDamage, Type::Effect}};
    for (const auto& [effect, blocked] : immunities) {
        UnitShell& unit = Ally(0, 0);
        unit.AddEffectFromAbility({.type = effect, .duration = 10, .startDelay = 5});
        for (Type type : EnumValues<Type>()) EXPECT_EQ(unit.IsDamageIgnored({.type = type}), type == blocked);
    }
}

// The value is a percentage of the damage: 250 turns 10 into 25. The second victim, outside the
// group, takes the plain 10 from the same attacker.
TEST_F(UnitHealth, AnAttackersBonusCountsOnlyAgainstItsGroup) {
    UnitShell& attacker = Ally(0, 0);
    UnitShell& listed = Enemy(5, 0);
    UnitShell& other = Enemy(6, 0);
    attacker.AddEffectFromAbility({.type = IncreaseDamageTowardSpecificTargets,
                                   .value = 250,
                                   .duration = 9,
                                   .unitGroupFilter = GroupOf({&listed})});
    for (UnitShell* victim : {&listed, &other}) victim->Damage(&attacker, {.damage = 10});
    EXPECT_EQ(Lost(listed), 25);
    EXPECT_EQ(Lost(other), 10);
}

// Health at or below zero condemns the unit, but the death itself waits for the next tick, and
// healing in between does not call it off.
TEST_F(UnitHealth, DeathComesATickLaterAndHealingDoesNotUndoIt) {
    UnitShell& unit = Ally(0, 0, {"health: 200, healthRegenerationPerSecond: 7"});
    const auto& deaths = TicksOf(unit.OnDeath);
    unit.Damage(nullptr, {.damage = 10});
    RunTo(25);
    EXPECT_EQ(Lost(unit), 0) << "two seconds heal 14, up to the maximum";

    unit.Damage(nullptr, {.damage = 230});
    // One hit may carry health below zero: 200 - 230 = -30, which is -15 percent of 200.
    EXPECT_EQ(unit.HealthPercent().Value(), -15);
    // Brings the health from -30 back above zero, yet the unit still dies on tick 26. A death
    // check that looked at the current health on that tick would spare it.
    unit.Heal(100);
    EXPECT_TRUE(unit.IsLiving());
    RunTo(30);
    EXPECT_THAT(deaths, ElementsAre(26));
}

// Works on the component directly, without playing ticks, so the death event counted at the end
// comes from Withdraw itself.
TEST_F(UnitHealth, HealthTruncatesItsPercentStopsAtTheTopAndAnnouncesOneDeath) {
    UnitShell& unit = Ally(0, 0, {"health: 200"});
    auto& health = *unit.GetComponent<HealthTracker>();
    const auto& deaths = TicksOf(health.OnUnitDeath);

    // 179 * 100 / 200 is 89.5, which is cut to 89 rather than rounded up.
    health.Withdraw(21);
    EXPECT_EQ(unit.HealthPercent().Value(), 89) << "179 of 200";
    // A negative amount is logged and otherwise ignored, so Heal cannot be used to take health
    // away.
    health.Heal(-5);
    EXPECT_EQ(log.Take("Trying to heal by negative value: -5"), 1);
    EXPECT_EQ(unit.HealthCurrent().Value(), 179);
    health.Heal(50);
    EXPECT_EQ(unit.HealthCurrent().Value(), 200);
    EXPECT_EQ(unit.HealthPercent().Value(), 100);

    // The first call empties the health exactly, and that already counts as death. The second must
    // neither lower the health to -10 nor fire the event again.
    health.Withdraw(200);
    health.Withdraw(10);
    EXPECT_EQ(unit.HealthCurrent().Value(), 0) << "the dead lose nothing more";
    EXPECT_EQ(deaths.size(), 1u);
}

// Percentages are in thousandths and add up among themselves, after the flat bonuses: (100 + 50) *
// (1000 + 200 + 200) / 1000 = 210. Multiplying them one by one would give 216. At tick 5 the flat
// 50 has run out, which leaves 140.
TEST_F(UnitEffects, BuffsAddUpExpireAndOverwriteTheirEquals) {
    UnitShell& unit = Ally(0, 0);
    BuffParams fifthMore = BuffWrapper{BuffEffect::Damage, BuffOperation::Percentage, 0, 1200}.GetBuff();
    unit.AddBuff(fifthMore);
    unit.AddBuff(fifthMore);
    unit.AddBuff({.damagePerShot = 50, .duration = 5});
    RunTo(4);
    EXPECT_EQ(unit.GetBuffedDamage(100), 210);
    RunTo(5);
    EXPECT_EQ(unit.GetBuffedDamage(100), 140);

    // The flag makes the new buff take the place of both equal ones held so far, not just one of
    // them: 100 * 1.2 = 120, where replacing a single one would leave 140.
    fifthMore.overwriteExistingBuff = true;
    unit.AddBuff(fifthMore);
    EXPECT_EQ(unit.GetBuffedDamage(100), 120);
}

// Guards running totals against drift. After each addition or removal, the unit's sums are
// compared with sums built anew from the buffs that the test knows to be held.
TEST_F(UnitEffects, TheSumsOfBuffsAreThoseOfTheBuffsHeldWhicheverComeAndGo) {
    UnitShell& unit = Ally(0, 0);
    const BuffParams given[] = {
        {.damagePerShot = 5, .armor = -3},
        BuffWrapper{BuffEffect::Armor, BuffOperation::Percentage, 0, 1500}.GetBuff(),
        {.armorPenetration = 7},
        BuffWrapper{BuffEffect::Damage, BuffOperation::Percentage, 0, 800}.GetBuff(),
        {.moveTicksPer2Cells = -2, .armor = 4},
    };
    struct Step {
        bool add;
        size_t index;
    };
    // Removals hit buffs at the front, in the middle and at the end of those held, and some buffs
    // return later. An index must be removed before it is added again, since the map keeps a
    // single id for each.
    const Step steps[] = {{true, 0}, {true, 1}, {true, 2}, {false, 0}, {true, 3},  {false, 1},
                          {true, 4}, {true, 0}, {true, 1}, {false, 3}, {false, 4}, {true, 3}};
    std::map<size_t, int> held;
    const auto statsOf = [](const BuffParams& buff) {
        return std::array{buff.damagePerShot, buff.moveTicksPer2Cells, buff.armorPenetration, buff.armor};
    };
    for (size_t step = 0; step < std::size(steps); ++step) {
        const auto [add, index] = steps[step];
        if (add) {
            held[index] = unit.AddBuff(given[index]);
        } else {
            unit.RemoveBuffById(held[index]);
            held.erase(index);
        }
        // Flat buffs add from 0; percentage buffs add their distance from 1000 to a base of 1000,
        // so 1500 armour contributes 500. After step 6, buffs 2, 3 and 4 are held: added is {0,
        // -2, 7, 4} and the damage multiplier is 800.
        std::array<int32_t, 4> added{}, multiplied{1000, 1000, 1000, 1000};
        for (const auto& [each, id] : held) {
            const auto stats = statsOf(given[each]);
            for (size_t stat = 0; stat < stats.size(); ++stat) {
                if (given[each].buffOperation == BuffOperation::Absolute) added[stat] += stats[stat];
                if (given[each].buffOperation == BuffOperation::Percentage) multiplied[stat] += stats[stat] - 1000;
            }
        }
        EXPECT_EQ(statsOf(unit.AddBuffParams()), added) << "after step " << step;
        EXPECT_EQ(statsOf(unit.MultBuffParams()), multiplied) << "after step " << step;
    }
}

// Each buff adds its own power of two to the damage, so the sum names the buffs still in force.
TEST_F(UnitEffects, EachBuffRunsOutOnTheTickItsDurationEndsWhateverTheOthersDo) {
    UnitShell& unit = Ally(0, 0);
    struct Given {
        int tick, duration;
    };
    const Given given[] = {{0, 5}, {2, 3}, {2, 0}, {4, 1}, {7, 6}, {7, 2}, {12, 4}, {13, 9}, {20, 1}};
    for (int tick = Now(); tick < 30; ++tick) {
        for (size_t index = 0; index < std::size(given); ++index) {
            if (given[index].tick == tick)
                unit.AddBuff({.damagePerShot = 1 << index, .duration = given[index].duration});
        }
        RunTo(tick + 1);
        int expected = 0;
        for (size_t index = 0; index < std::size(given); ++index) {
            const auto [added, duration] = given[index];
            // A duration of 0 means endless. Otherwise the buff is gone once its duration has
            // passed since it was added: {0, 5} still counts after tick 4 and not after tick 5,
            // and {4, 1} has already gone when it is first looked at, after tick 5.
            if (added <= tick && (duration == 0 || tick + 1 - added < duration)) expected += 1 << index;
        }
        EXPECT_EQ(unit.GetBuffedDamage(0), expected) << "after tick " << tick + 1;
    }
}

// The interval is counted from the moment of adding, not from the end of the delay. Multiples of 5
// that are at least 7 give ticks 10 and 15; counting from the delay's end would give 12. The end
// is 7 + 8 = 15, and the hit due on that tick still lands. Each hit is 50 percent of the source's
// 30 damage.
TEST_F(UnitEffects, DamageOverTimeCountsItsIntervalFromTheStartAndScalesWithItsSource) {
    UnitShell& source = Enemy(9, 0, {"damage: 30"});
    UnitShell& unit = Ally(0, 0);
    const auto& hits = TicksOf(unit.OnDamaged);
    unit.AddEffectFromUnit({.type = ReceiveDamage, .value = 50, .interval = 5, .duration = 8, .startDelay = 7}, source);
    RunTo(30);
    EXPECT_THAT(hits, ElementsAre(10, 15));
    EXPECT_EQ(Lost(unit), 30);
    EXPECT_FALSE(unit.HasEffect(ReceiveDamage));
}

// Compares the units' effects with a simple pass over every tick. The cases include zero and
// negative intervals, zero durations, negative delays, and start ticks before and after the tick
// of adding.
TEST_F(UnitEffects, EffectsActAndRunOutOnEveryTickThatTheirTimingGivesThoughMostTicksAreLeftOut) {
    struct Timing {
        int interval, duration, startDelay, startTick;
    };
    const Timing timings[] = {{0, 4, 0, 3},   {0, 4, 2, 3}, {3, 10, 0, 3},  {3, 10, 2, 3}, {4, 9, -5, 3},
                              {-3, 10, 1, 3}, {7, 2, 0, 3}, {5, 20, 3, 1},  {2, 6, 0, 8},  {1, 0, 0, 3},
                              {6, 30, 4, 0},  {0, 0, 5, 3}, {9, 27, 0, 12}, {4, 13, 7, -6}};
    UnitShell& source = Enemy(30, 0);
    std::vector<UnitShell*> units;
    std::vector<const std::vector<int>*> hits;
    std::vector<const std::vector<int>*> removals;
    for (size_t index = 0; index < std::size(timings); ++index) {
        // One unit for each case, two cells apart, so that the hits and removals of the cases are
        // recorded separately.
        UnitShell& unit = Ally(2 * static_cast<int>(index) - 20, 0);
        // An endless effect beside it, which never acts.
        unit.AddEffectFromAbility({.type = VisualOnly, .duration = std::numeric_limits<int>::max()});
        // Keeps the address of the record, not a copy: the list is still empty here and fills
        // while the battle runs.
        hits.push_back(&TicksOf(unit.OnDamaged));
        removals.push_back(&TicksOf(unit.OnVFXRemoved));
        units.push_back(&unit);
    }
    // The effects are added at tick 3, whatever start tick they are given, so their timing may
    // begin in the past (-6) or in the future (12).
    RunTo(3);
    for (size_t index = 0; index < units.size(); ++index) {
        const auto [interval, duration, startDelay, startTick] = timings[index];
        units[index]->AddEffectFromUnit({.type = ReceiveDamageIgnoringArmor,
                                         .value = 1,
                                         .interval = interval,
                                         .duration = duration,
                                         .startDelay = startDelay},
                                        source, {}, startTick);
    }
    RunTo(60);

    for (size_t index = 0; index < units.size(); ++index) {
        // What a pass over the unit's effects on every tick gives.
        const auto [interval, duration, startDelay, startTick] = timings[index];
        std::vector<int> expectedHits;
        // An effect without a delay acts at once when added, even if its start tick lies ahead:
        // the case {2, 6, 0, 8} hits at tick 3 and then at 8, 10, 12 and 14.
        if (startDelay <= 0) expectedHits.push_back(3);
        std::vector<int> expectedRemovals;
        for (int tick = 4; tick <= 60 && expectedRemovals.empty(); ++tick) {
            // Can be negative when the start tick lies ahead. The remainder is zero at the same
            // multiples for a negative interval, so -3 acts as 3 does.
            const int elapsed = tick - startTick;
            if (elapsed >= startDelay && (interval == 0 || elapsed % interval == 0)) expectedHits.push_back(tick);
            // Tested after the hit, so an effect can act on the very tick on which it ends, and
            // the loop then stops. The case {3, 10, 0, 3} hits at 3, 6, 9 and 12 and is removed at
            // 13.
            if (elapsed >= startDelay + duration) expectedRemovals.push_back(tick);
        }
        EXPECT_EQ(*hits[index], expectedHits) << "case " << index;
        EXPECT_EQ(*removals[index], expectedRemovals) << "case " << index;
    }
}

// Adding the equal effect again at tick 6 keeps the id and counts the duration anew: 6 + 10 = 16.
TEST_F(UnitEffects, AnOverwritingEffectRestartsItsEqualAndAnEndlessOneNeverExpires) {
    UnitShell& unit = Ally(0, 0);
    const EffectOverTime hidden{.type = ImmuneToAggro, .duration = 10, .overwriteExistingEffect = true};
    const int id = unit.AddEffectFromAbility(hidden);
    // The largest duration together with a start delay would overflow an int if the end tick were
    // simply added up, and the effect could then seem long expired. The single removal at 16 shows
    // that it stays.
    unit.AddEffectFromAbility({.type = VisualOnly, .duration = std::numeric_limits<int>::max(), .startDelay = 3});
    const auto& removals = TicksOf(unit.OnVFXRemoved);
    RunTo(6);
    EXPECT_EQ(unit.AddEffectFromAbility(hidden), id);
    RunTo(40);
    EXPECT_THAT(removals, ElementsAre(16));
}

// The mask that applies is the one in the lowest slot in use, so the choice of slot for a new
// effect can be seen from outside.
TEST_F(UnitEffects, ANewEffectTakesTheSlotFreedLastAndTheFirstSlotCounts) {
    UnitShell& unit = Ally(0, 0);
    const auto mask = [&](int value) {
        return unit.AddEffectFromAbility({.type = VisibilityMask, .value = value, .duration = 99});
    };
    const int first = mask(1);
    const int second = mask(2);
    mask(3);
    // Frees slot 0 and then slot 1. Mask 4 goes into slot 1, the last one freed, and stands before
    // mask 3. Mask 5 then takes slot 0 and wins. Had 4 gone into slot 0, the last check would
    // still read 4.
    unit.RemoveEffectById(first);
    unit.RemoveEffectById(second);
    mask(4);
    EXPECT_EQ(unit.GetVisibilityMask(), 4);
    mask(5);
    EXPECT_EQ(unit.GetVisibilityMask(), 5);
}

// SetStun takes a start tick and a duration. The second call replaces the waiting first one, so
// nothing starts at tick 3, and the stun runs from 6 to 6 + 4 = 10.
TEST_F(UnitEffects, TheLastWaitingStunWinsAndRocksIgnoreStuns) {
    UnitShell& unit = Ally(0, 0);
    const auto& starts = TicksOf(unit.TaskStun().OnStart);
    const auto& ends = TicksOf(unit.TaskStun().OnEnd);
    unit.SetStun(3, 50);
    unit.SetStun(6, 4);
    RunTo(20);
    EXPECT_THAT(starts, ElementsAre(6));
    EXPECT_THAT(ends, ElementsAre(10));

    UnitShell& rock = Ally(5, 5, {"unitType: Rock"});
    rock.SetStun(Now(), 10);
    EXPECT_FALSE(rock.IsStunned());
}

// When the filter removes a unit, the next one moves into its place and is passed over. Both of
// the first two are masked, yet the second stays. Other tests here rely on the same outcome.
TEST_F(UnitEffects, TheMaskFilterLetsThroughTheUnitBehindARemovedOne) {
    UnitShell& searcher = Ally(0, 0);
    UnitList units{&Enemy(1, 0), &Enemy(2, 0), &Enemy(3, 0)};
    // Has to be copied before the filter runs, because the filter shortens the list in place.
    const UnitList expected{units[1], units[2]};
    for (int index : {0, 1}) units[index]->AddEffectFromAbility({.type = VisibilityMask, .value = 1, .duration = 9});
    UnitFilters::ByVisibilityMask(units, searcher);
    EXPECT_EQ(units, expected);
}

// Follows the mask filter through a whole target search, as masks come and go.
TEST_F(UnitEffects, ASkillSeeksThroughTheMaskFilterWhileAnyUnitHasAMask) {
    // A skill that takes whomever its rules leave.
    UnitShell& searcher = Ally(0, 0, {.skills = {Aimed("Empty: {}")}});
    const UnitList enemies{&Enemy(1, 0), &Enemy(2, 0)};
    const auto targets = [&] {
        UnitList found;
        searcher.GetTargetsForSkill(*searcher.GetSkillObjects().front(), found);
        // Sorted by address, so the comparison is about which units are found and not about their
        // order.
        std::ranges::sort(found);
        return found;
    };
    UnitList both = enemies;
    std::ranges::sort(both);
    EXPECT_EQ(targets(), both);

    std::vector<int> masks;
    for (UnitShell* enemy : enemies) {
        masks.push_back(enemy->AddEffectFromAbility({.type = VisibilityMask, .value = 1, .duration = 99}));
    }
    // Both are masked: the first is removed and the second passed over. With the first mask
    // lifted, the second unit is the one removed, and once no mask is left both are found again.
    EXPECT_EQ(targets(), UnitList{enemies[1]});
    enemies[0]->RemoveEffectById(masks[0]);
    EXPECT_EQ(targets(), UnitList{enemies[0]});
    enemies[1]->RemoveEffectById(masks[1]);
    EXPECT_EQ(targets(), both);
}

// Digits in `kept` are places in the line. In "xxx", unit 0 goes, 1 is passed over and 2 goes, so
// "1" remains. In "xxxo" the last unit is passed over, but has no mask and would stay anyway.
TEST_F(UnitEffects, InARunOfOtherMasksTheMaskFilterRemovesEveryOtherUnit) {
    struct Case {
        std::string_view masks;  ///< A line of units: 'x' for another mask than the searcher's.
        std::string_view kept;
    };
    UnitShell& searcher = Ally(0, 0);
    int row = 0;
    for (const Case& each : {Case{"xxx", "1"}, {"xxxx", "13"}, {"xxxo", "13"}, {"oxo", "02"}, {"ox", "0"}}) {
        UnitList units;
        for (const char mask : each.masks) {
            units.push_back(&Enemy(std::ssize(units) + 1, ++row));
            if (mask == 'x') units.back()->AddEffectFromAbility({.type = VisibilityMask, .value = 1, .duration = 9});
        }
        UnitList expected;
        for (const char index : each.kept) expected.push_back(units[index - '0']);
        UnitFilters::ByVisibilityMask(units, searcher);
        EXPECT_EQ(units, expected) << each.masks;
    }
}

// Five cells are 500 cm and half of the width of 3 is 150 cm, so a radius of 350 just touches the
// enemy. The boundary itself counts as in range.
TEST_F(UnitEffects, HalfAUnitsWidthCountsTowardARadius) {
    Enemy(5, 0, {"unitWidth: 3"});
    EXPECT_EQ(LivingUnitsInRange(Tracker(), {}, Cm(350)).size(), 1u);
    EXPECT_EQ(LivingUnitsInRange(Tracker(), {}, Cm(349)).size(), 0u);
}

// Each case is played twice from a fresh start, once as usual and once with the waiting decision
// thrown away before each tick. Whatever ought to wake a waiting tower must do so on the same tick
// as in the second run.
TEST_F(UnitDecisions, ATowerThatWaitsForSomebodyToComeNearDecidesAsOneThatSearchesEveryTick) {
    // Its shot reaches 5 cells and rests 15 ticks after each use. Its other skill, tried first, takes whomever its
    // rules leave, and rests longer. Its aggro reaches 2 cells.
    const std::string range = "DistanceInRange: {maxDistance: 5}";
    const Spec tower{
        "unitType: SniperTower, aggroRadius: 2",
        {Aimed("BaseAttack: {skillCooldownTicks: 25, spreadAmount: 0, shotsPerCell: 1, strayHitChance: 0}", range),
         Aimed("Empty: {skillCooldownTicks: 40}", range)}};
    const auto effect = [](EffectOverTimeType type, int value = 0) {
        return EffectOverTime{.type = type, .value = value, .duration = 20};
    };
    struct Case {
        std::string name;
        std::function<void(UnitShell& tower, int tick)> act;  ///< Before each tick, from the first.
    };
    const Case cases[] = {
        {"an enemy walks into range",
         [&](UnitShell&, int tick) {
             if (tick == 0) Enemy(20, 0, {Walker});
         }},
        {"an enemy is placed in range",
         [&](UnitShell&, int tick) {
             if (tick == 8) Enemy(4, 1);
         }},
        {"a wide enemy is placed where only its width brings it in range",
         [&](UnitShell&, int tick) {
             if (tick == 8) Enemy(9, 0, {"unitWidth: 7"});
         }},
        {"a masked enemy is placed in range",
         [&](UnitShell&, int tick) {
             if (tick == 8) Enemy(4, 0).AddEffectFromAbility(effect(VisibilityMask, 1));
         }},
        {"an enemy out of range is brought in by the tower's longer reach",
         [&](UnitShell& unit, int tick) {
             if (tick == 0) Enemy(9, 0);
             if (tick == 8) unit.AddEffectFromAbility(effect(OverrideMaxAtttackRange, 12));
         }},
        {"an ally near the tower under friendly fire",
         [&](UnitShell& unit, int tick) {
             if (tick == 0) Ally(2, 0);
             if (tick == 8) unit.AddEffectFromAbility(effect(FriendlyFire));
         }},
        {"an ally near the tower when it changes sides",
         [&](UnitShell& unit, int tick) {
             if (tick == 0) Ally(4, 0);
             if (tick == 8) Tracker().TryConvertUnitToEnemyFaction(unit);
         }},
        {"an enemy in range, out of the group that the tower's priority asks for until it ends",
         [&](UnitShell& unit, int tick) {
             if (tick != 0) return;
             Enemy(4, 0);
             // The group needs a member, and this one stands far beyond the reach of 5 cells. The
             // enemy in range is thus outside the preferred group for as long as the effect lasts.
             const LinkToUnitGroup faraway = GroupOf({&Enemy(30, 0)});
             unit.AddEffectFromAbility({.type = TargetPriority, .duration = 20, .unitGroupFilter = faraway});
         }},
        {"an enemy in range but out of aggro, shot each time the cooldown ends",
         [&](UnitShell&, int tick) {
             if (tick == 0) Enemy(4, 0);
         }},
        {"an order to group up, and an enemy placed in range",
         [&](UnitShell& unit, int tick) {
             if (tick == 8) unit.GroupUp(Cell(3, 0));
             if (tick == 14) Enemy(4, 1);
             if (tick == 30) unit.CancelGroupUp({});
         }},
    };
    for (const Case& each : cases) {
        // By tick: whether the tower aggroes, attacks and starts to wait, and every unit's health.
        std::vector<std::vector<int>> records[2];
        int waits = 0;
        for (const bool full : {false, true}) {
            // Both runs need a new battle, as the units and effects of the first would change the
            // second. The unit and its record are therefore fetched again after it.
            Start();
            UnitShell& unit = Ally(0, 0, tower);
            const std::vector<int>& waitsStarted = TicksOf(unit.TaskIdle().OnStart);
            for (int tick = 0; tick < 80; ++tick) {
                each.act(unit, tick);
                // Has to come after the act and before the question below, so that this run
                // decides afresh from the state that the act leaves.
                if (full) unit.ForgetIdleDecision();
                // Counts the ticks that are about to be waited through. Without any, the two runs
                // would be alike for a trivial reason, which the last check rules out.
                waits += unit.StaysIdle(Now() + 1);
                Tick();
                std::vector<int>& record = records[full].emplace_back();
                record = {unit.AggroState().Value(), unit.IsAttacking(),
                          !waitsStarted.empty() && waitsStarted.back() == Now()};
                // Adds one entry per unit, so a difference in the number of units shows up as well
                // as one in health.
                for (UnitShell* other : Tracker().Units()) record.push_back(other->HealthCurrent().Value());
            }
        }
        // Gives the index of the first tick on which the runs part. An index of 80, the length of
        // the records, means that they agree throughout.
        const auto first = std::ranges::mismatch(records[false], records[true]).in1 - records[false].begin();
        EXPECT_EQ(first, std::ssize(records[false])) << each.name << ", at the first tick that differs";
        EXPECT_GT(waits, 0) << each.name << ": the tower waits on some ticks";
    }
}

// A step keeps the pace it began with. The buff at 15 leaves the step from 11 to 21 alone, and
// then 10 - 4 = 6 ticks apply: 27, 33. The override set at 28 likewise waits until 33 and replaces
// the buffed pace, giving 35 and 37. Six finished steps of two cells make 12.
TEST_F(UnitMovement, AStraightRunGoesTwoCellsAStepAtTheBuffedPace) {
    UnitShell& unit = Ally(0, 0, {Walker});
    const auto& steps = TicksOf(unit.TaskMove().OnStart);
    RunTo(15);
    unit.AddBuff({.moveTicksPer2Cells = -4});
    RunTo(28);
    unit.AddEffectFromAbility({.type = OverrideMoveTicksPer2Cells, .value = 2, .duration = 99});
    RunTo(37);
    EXPECT_THAT(steps, ElementsAre(1, 11, 21, 27, 33, 35, 37));
    EXPECT_EQ(unit.Cell(), Cell(12, 0));
}

// One cell takes half of 10 ticks, so the step runs from tick 1 to 6. Its middle is at 3.5: the
// unit is still on the old cell at 3 and on the new one at 4.
TEST_F(UnitMovement, AStepChangesCellHalfWayAndABusyCellSlowsIt) {
    UnitShell& unit = Ally(0, 0, {Walker});
    unit.GroupUp(Cell(0, 1));
    RunTo(3);
    EXPECT_EQ(unit.Cell(), Cell(0, 0));
    RunTo(4);
    EXPECT_EQ(unit.Cell(), Cell(0, 1));

    RunTo(10);
    // Occupies the goal before the order is given, which adds 3 ticks to the pace. One cell at 13
    // ticks for two is 6.5, and the diagonal makes it 6.5 * 1.41 = 9.2, cut to 9.
    Ally(1, 2);
    unit.GroupUp(Cell(1, 2));
    RunTo(11);
    EXPECT_EQ(unit.TaskMove().EndTick(), 11 + 9) << "a diagonal at 10 + 3 ticks for two cells";
}

// Compares the range search with a filter over the complete list on every tick, so an index that
// lags behind a moving unit is caught. The order of the units has to agree too.
TEST_F(UnitMovement, TheSpotsFindAWalkerAsTheWholeListDoesOnTicksThatKeepItsCellAndOnThoseThatChangeIt) {
    UnitShell& walker = Ally(0, 0, {Walker});
    Ally(3, 0);
    for (int tick = 1; tick <= 30; ++tick) {
        RunTo(tick);
        for (const int radius : {0, 150, 450}) {
            // A copy, because the filter removes units from the list it is given.
            UnitList everyone = Tracker().Units();
            UnitFilters::ByRange(everyone, walker.Cell(), Cm(radius));
            const UnitList near = LivingUnitsInRange(Tracker(), walker.Cell(), Cm(radius));
            EXPECT_EQ(near, everyone) << "tick " << tick << ", radius " << radius;
        }
    }
    EXPECT_EQ(walker.Cell(), Cell(6, 0)) << "two cells every ten ticks, past the other";
}

// StandBriefly has to be indistinguishable from SetPosition when the unit goes straight back: the
// same pushes, blasts, occupants and health, both at once and some ticks later.
TEST_F(UnitMovement, AStepThatOnlyVisitsItsNewCellLeavesTheOccupancyAndTheSpotsAsTheWholeRoundTripDoes) {
    data.playerData.winReasons = {BattleObjectives::destroy_enemy_hq};
    Build(Right, 12, 0, {"unitType: Headquarters"});
    const Spec pusher{"pushPower: 1, pushRadius: 1"};
    const Spec kamikaze{"pushPower: 1, pushRadius: 1",
                        {"KamikazeSkill: {damagePercent: 100, deathDamageRadius: 300}, RulesProcessor: {}, "
                         "FilterByFaction: {}"}};
    const Spec weak{};
    struct Placed {
        int x, z;
        Spec spec;
    };
    struct Case {
        std::string name;
        std::vector<Placed> units;  ///< The first steps onto `to`, pushes, and steps back.
        Vector3Int to;
    };
    const Case cases[] = {
        {"neighbours pushed", {{0, 0, pusher}, {2, 0, weak}, {1, 1, weak}, {0, 1, weak}, {-1, 0, pusher}}, Cell(1, 0)},
        {"units sharing both cells", {{0, 0, pusher}, {0, 0, weak}, {1, 0, weak}, {1, 0, pusher}}, Cell(1, 0)},
        {"a wide unit",
         {{0, 0, {"unitWidth: 3, pushPower: 1, pushRadius: 2"}}, {1, 1, weak}, {3, -1, weak}, {-1, 0, weak}},
         Cell(1, 1)},
        {"a kamikaze that hears of both cells", {{5, 0, kamikaze}, {6, 0, weak}}, Cell(6, 0)},
        {"a kamikaze that blasts on the way", {{10, 0, kamikaze}, {11, 1, weak}, {10, 0, weak}}, Cell(11, 0)},
    };
    // What the occupancy, the spots and the health bars say, by the units' places in the battle's list.
    const auto survey = [this] {
        const UnitList& units = Tracker().Units();
        // Units are named by their index because each run has its own objects, and addresses would
        // differ between the runs.
        const auto places = [&](const auto& found) {
            std::vector<ptrdiff_t> indices;
            for (const IBattleUnit* unit : found) {
                indices.push_back(
                    std::ranges::find(units, unit, [](UnitShell* each) -> const IBattleUnit* { return each; }) -
                    units.begin());
            }
            return indices;
        };
        std::vector<std::vector<ptrdiff_t>> seen;
        // Two entries for each of the 18 * 7 cells and one for health make 253 in a survey. To
        // read a failing index, halve it: 57 gives 28 with remainder 1, and 28 = 4 * 7 + 0 means x
        // = 1, z = -3, with the remainder pointing to the range search.
        for (int x = -3; x <= 14; ++x) {
            for (int z = -3; z <= 3; ++z) {
                seen.push_back(places(Tracker().Navigation().GetOccupants(Cell(x, z))));
                seen.push_back(places(LivingUnitsInRange(Tracker(), Cell(x, z), Cm(150))));
            }
        }
        std::vector<ptrdiff_t>& health = seen.emplace_back();
        for (UnitShell* unit : units) health.push_back(unit->HealthCurrent().Value());
        return seen;
    };
    for (const Case& each : cases) {
        std::vector<std::vector<ptrdiff_t>> surveys[2];
        for (const bool visitOnly : {false, true}) {
            Start();
            UnitShell& mover = Ally(each.units.front().x, each.units.front().z, each.units.front().spec);
            for (const Placed& placed : each.units | std::views::drop(1)) Ally(placed.x, placed.z, placed.spec);
            // Remembered before the move, as it is where the unit returns to.
            const Vector3Int from = mover.Cell();
            visitOnly ? mover.StandBriefly(each.to) : mover.SetPosition(each.to);
            // Runs while the mover stands on the new cell, so the pushes start from there. After
            // the step back they would start from the old one.
            mover.Navigation().PushOccupants(&mover, false, 0);
            mover.SetPosition(from);
            surveys[visitOnly] = survey();
            // Lets delayed consequences show, such as a death, which comes a tick after the
            // damage. The second survey is appended, so indices from 253 on belong to it.
            Tick(5);
            std::ranges::move(survey(), std::back_inserter(surveys[visitOnly]));
        }
        const auto first = std::ranges::mismatch(surveys[true], surveys[false]).in1 - surveys[true].begin();
        EXPECT_EQ(first, std::ssize(surveys[true])) << each.name << ", at the first entry that differs";
    }
}

// Setting the same bad cell twice has to give two reports, so the report cannot depend on the
// position having changed.
TEST_F(UnitMovement, ACellOffTheGridIsReportedEachTimeItIsSetAndANewLifeOnTheGridIsNot) {
    UnitShell& unit = Ally(0, 0);
    unit.SetPosition(Cell(0, 500));
    unit.SetPosition(Cell(0, 500));
    EXPECT_EQ(log.Take("now in invalid position"), 2) << "also when the cell stays";

    // The last life ended off the grid. If its cell were carried over, the new life would be
    // reported again.
    Kill(unit);
    Respawn(unit, 0, 0);
    unit.SetPosition(Cell(0, 0));
    EXPECT_EQ(log.Take("now in invalid position"), 0) << "a new life starts on the default cell, which is on the grid";
}

// The logic starts a step from a cell, while the view may stand between cells. After an
// interrupted step the view has to go on from where it stood, or the unit would visibly jump.
TEST_F(UnitMovement, AStepIsDrawnFromItsOldCellUnlessTheStepBeforeWasCutShort) {
    UnitShell& unit = Ally(0, 0, {Walker});
    std::vector<float> froms;
    // The event carries the offset from start to goal, so goal less offset is the start that the
    // step itself reports.
    unit.TaskMove().OnStart.Add(
        this, [&](Vector3Int offset, Vector3Int to) { froms.push_back(static_cast<float>((to - offset).x)); });
    // Plays up to 40 ticks until the given number of steps has begun, and answers false if it has
    // not, so that the entries read afterwards exist.
    const auto toStep = [&](size_t count) {
        for (int tick = 0; tick < 40 && froms.size() < count; ++tick) Tick();
        return froms.size() == count;
    };
    const auto frameAtStart = [&] {
        unit.ProcessRealTime(Tracker().Settings().TicksToTime(unit.TaskMove().StartTick()));
        return unit.ScenePosition().x;
    };
    RunTo(5);
    // The step began at tick 1 and covers two cells in 10 ticks, so at tick 5 the view is at 2 * 4
    // / 10 = 0.8. The stun that follows cuts the step short there.
    unit.ProcessRealTime(Tracker().Settings().TicksToTime(5));
    const float cut = unit.ScenePosition().x;
    EXPECT_FLOAT_EQ(cut, 0.8f) << "four tenths of the way to the third cell";
    unit.SetStun(Now(), 3);
    ASSERT_TRUE(toStep(2));
    // Makes sure that the reported start differs from the view's position. If they were equal, the
    // next check could not tell which of them is drawn.
    EXPECT_NE(froms[1], cut);
    EXPECT_FLOAT_EQ(frameAtStart(), cut) << "from where the view stood";
    ASSERT_TRUE(toStep(3));
    EXPECT_FLOAT_EQ(frameAtStart(), froms[2]) << "the step before ended";
}

// CancelGroupUp is given a cell and leaves the order alone when it is the ordered one. Any other
// cell ends it, after which the unit walks on to the right.
TEST_F(UnitMovement, AGroupUpOrderHoldsUntilCancelledForAnotherCell) {
    UnitShell& unit = Ally(0, 0, {Walker});
    unit.GroupUp(Cell(-3, 3));
    unit.CancelGroupUp(Cell(-3, 3));
    RunTo(60);
    EXPECT_EQ(unit.Cell(), Cell(-3, 3));
    unit.CancelGroupUp(Cell(0, 0));
    RunTo(80);
    EXPECT_GT(unit.Cell().x, -3);
}

TEST_F(UnitMovement, APathKeepsItsDestinationAndRunsOutWithoutHarm) {
    UnitShell& unit = Ally(0, 0, {Walker});
    auto& navigator = *unit.GetComponent<GridNavigator>();
    // The line is laid away from the unit, which stands on (0, 0). Asking for a path to the same
    // goal keeps the line, so the next point is (1, 2) and not a cell beside the unit.
    navigator.MakeLinePath(Cell(0, 2), Cell(3, 2));
    navigator.MakePath(Cell(3, 2), false);
    EXPECT_TRUE(navigator.Has2PointsInSameDirection(Cell(0, 2)));
    EXPECT_EQ(navigator.GetNextPoint(), Cell(1, 2)) << "the old path stands, though the unit is elsewhere";

    // GetNextPoint has used up (1, 2), so this drops (2, 2) and leaves (3, 2) alone. The second
    // call empties the path, and asking again gives a zero vector and one log line.
    navigator.SkipNextPoint();
    EXPECT_FALSE(navigator.Has2PointsInSameDirection(Cell(2, 2))) << "one cell left";
    navigator.SkipNextPoint();
    EXPECT_EQ(navigator.GetNextPoint(), Vector3Int{});
    EXPECT_EQ(log.Take("no path available but you requesting point"), 1);
}

// The ally needs roughly 25 ticks for its four cells, so the larger part of the run is spent at
// the goal, where a search for a further path would be logged as failed.
TEST_F(UnitMovement, AWalkerAtTheEndOfItsFlowFieldStandsThereWithoutLosingItsWay) {
    // Each side's field leads to the other side's gorlass cell, 64 cells from the middle.
    UnitShell& ally = Ally(60, 2, {Walker});
    UnitShell& enemy = Enemy(-61, -1, {Walker});
    RunTo(100);
    EXPECT_EQ(ally.Cell(), Cell(64, 0));
    EXPECT_EQ(enemy.Cell(), Cell(-64, 0));
    EXPECT_EQ(log.Take("failed to make path"), 0) << "each decides at its goal every tick, and has arrived";
}

// A push moves a unit one cell away from the pusher, along the line between them: (0, 1) goes to
// (0, 2) and (-1, -1) to (-2, -2). Equal power does not suffice, and a stun does not hold a unit
// in place. None of them walks by itself, so the final cells show the pushes alone.
TEST_F(UnitMovement, OnlyAStrongerUnitPushes) {
    UnitShell& pusher = Ally(0, 0, {"pushPower: 2"});
    UnitShell& equal = Ally(1, 0, {"pushPower: 2"});
    UnitShell& weaker = Ally(0, 1, {"pushPower: 1"});
    UnitShell& stunned = Ally(-1, -1);
    stunned.SetStun(0, 100);
    equal.Push(&pusher, false, 0);
    weaker.Push(&pusher, false, 0);
    stunned.Push(&pusher, true, 0);
    RunTo(20);
    EXPECT_EQ(equal.Cell(), Cell(1, 0));
    EXPECT_EQ(weaker.Cell(), Cell(0, 2));
    EXPECT_EQ(stunned.Cell(), Cell(-2, -2));
}

// The push would move the unit from (1, 0) to (2, 0), just where the jump is already taking it.
// Both at once must still leave it there.
TEST_F(UnitMovement, APushOntoTheLandingCellOfAJumpIsSurvived) {
    UnitShell& pusher = Ally(0, 0, {"pushPower: 2"});
    UnitShell& unit = Ally(1, 0);
    unit.JumpTo(Cell(2, 0), 10, nullptr, nullptr);
    unit.Push(&pusher, true, 0);
    RunTo(5);
    EXPECT_EQ(unit.Cell(), Cell(2, 0));
}

TEST_F(UnitMovement, AChaserWalksRoundARockAndBreaksAWallInItsWay) {
    Build(Right, 5, 0,
          {"unitType: Rock, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 5, visibilityBlocker: true"});
    Build(Right, 30, 0,
          {"unitType: Cover, health: 150, isObstacle: true, gridObstacleWidth: 1, gridObstacleDepth: 45, "
           "gridObstacleStatic: false"});
    // The hero has to exist before the unit, because both the aggro targets and the skill's filter
    // refer to its group.
    UnitShell& hero = Enemy(10, 0, {"unitType: Gorlass, isGorlass: true, health: 100"});
    UnitShell& unit =
        Ally(0, 0,
             {.unit = "aggroTargets: " + GroupOf({&hero}).ToString(),
              .skills = {Aimed(Shot, "DistanceInRange: {maxDistance: 1}, FilterByUnitGroup: {unitGroupLink: " +
                                         GroupOf({&hero}).ToString() + "}")}});
    // Relies on the order of the Build calls above: the rock comes first in the list and the wall
    // second.
    UnitShell& wall = *Tracker().Units()[1];
    // Checks every cell on the way, so a path through the rock or the standing wall fails even if
    // the unit ends up in the right place. The flag follows the wall's life, since its cells open
    // up once it has fallen.
    unit.Position().OnValueChanged.Add(this, [&](Vector3Int cell) {
        EXPECT_TRUE(unit.Navigation().IsWalkable(cell, !wall.IsLiving())) << cell.ToString();
    });
    RunTo(200);
    EXPECT_FALSE(hero.IsLiving());
    EXPECT_FALSE(wall.IsLiving());
    EXPECT_GT(unit.Cell().x, 30);
}

TEST_F(UnitMovement, SoldiersHoldCoverSlotsUntilTheyOrTheCoverDie) {
    // The slot offset turns with the cover: at 90 degrees (1, -2) becomes (-2, -1), which puts the
    // slot at (8, -1).
    UnitShell& cover =
        Ally(10, 0, {.unit = "unitType: Cover, coverEnabled: true, coverSlotOffsets: [[1, 0, -2]]", .yaw = 90});
    const Spec soldier{"coverUseAllowed: true", {Aimed(Shot)}};
    UnitShell& first = Ally(0, 0, soldier);
    UnitShell& second = Ally(0, 0, soldier);
    // There is one slot, so one soldier stays in it and the other walks on past the cover.
    RunTo(80);
    EXPECT_EQ(first.Cell(), Cell(8, -1));
    EXPECT_GT(second.Cell().x, 20);

    // Death has to free the slot, or the third soldier would pass by as the second did. When the
    // cover dies, the soldier in it is released and moves on.
    Kill(first);
    UnitShell& third = Ally(5, 0, soldier);
    Tick(40);
    EXPECT_EQ(third.Cell(), Cell(8, -1));
    Kill(cover);
    Tick(20);
    EXPECT_GT(third.Cell().x, 10);
}

// Gives the first life a buff, an effect, a hit on its way and a waiting stun, and then looks for
// traces of them in the second life.
TEST_F(UnitLife, AReusedUnitStartsAfreshButKeepsItsOldBuffSums) {
    UnitShell& unit = Ally(0, 0);
    unit.AddBuff({.armor = 30});
    unit.AddEffectFromAbility({.type = ImmuneToAggro, .duration = 99});
    unit.Damage(nullptr, {.damage = 500, .delayTicks = 5});
    unit.SetStun(6, 50);
    Kill(unit);

    Respawn(unit, 3, 3);
    // Long enough for the old hit and the old stun to come due if they were still waiting.
    Tick(10);
    EXPECT_TRUE(unit.IsAvailableForAggro());
    EXPECT_FALSE(unit.IsStunned());
    EXPECT_EQ(Lost(unit), 0);
    // The buff itself is gone, but its sum stands until buffs are next added up. Adding 1 then
    // gives 1 and not 31, which shows that the old buff is no longer held.
    EXPECT_EQ(unit.GetBuffedArmor(), 30);
    unit.AddBuff({.armor = 1});
    EXPECT_EQ(unit.GetBuffedArmor(), 1);
}

// Repeats a direction, returns to 0 and uses a diagonal, so a turn applied on top of the old
// facing, or left out because the value seems unchanged, would show against a newly made unit.
TEST_F(UnitLife, AReusedUnitFacesAsANewOneWhicheverWayItFacedBefore) {
    UnitShell& reused = Ally(0, 0, {.yaw = 90});
    for (const int yaw : {90, 270, 270, 0, 45, 0, 180}) {
        Kill(reused);
        Respawn(reused, 0, 0, yaw);
        const UnitShell& fresh = Enemy(10, 5 + yaw / 45, {.yaw = yaw});
        EXPECT_EQ(reused.Facing(), fresh.Facing()) << yaw;
        EXPECT_EQ(reused.Forward(), fresh.Forward()) << yaw;
    }
}

// The number runs across both sides: the first enemy is 2, not 1. It is padded to five digits.
TEST_F(UnitLife, AUnitIsNamedByItsIdItsNumberInTheBattleAndItsSide) {
    const UnitShell& first = Ally(0, 0);
    const UnitShell& second = Enemy(5, 0);
    EXPECT_EQ(first.GetObject().Name(), first.Config().link.LinkedObjectId() + "_00001_Left");
    EXPECT_EQ(second.GetObject().Name(), second.Config().link.LinkedObjectId() + "_00002_Right");
}

// A record found again has to match in all four respects. "gun" at level 11 and "gun1" at level 1
// would both read "gun11" if id and level were simply joined, so they check that the two are kept
// apart.
TEST_F(UnitLife, RecordsAreSharedOnlyByTheSameUnitLevelSideAndBuilding) {
    // The units are defined here without level data, so this message is expected and has to be
    // allowed before the first lookup.
    log.Allow("not defined in UnitLevels");
    DefineUnit("gun");
    DefineUnit("gun1");
    const auto get = [](const char* id, uint32_t level, Factions side = Left,
                        const FortBuildingData* building = nullptr) {
        return UnitStatGenerator::GetConfig(side, UnitState(LinkToUnit(id), level, 0), building);
    };
    const FortBuildingData building{.instanceId = "b17"};
    EXPECT_EQ(get("gun", 11), get("gun", 11));
    EXPECT_NE(get("gun", 11), get("gun1", 1));
    EXPECT_NE(get("gun", 11), get("gun", 11, Right));
    EXPECT_NE(get("gun", 11), get("gun", 11, Left, &building));
}

}  // namespace
}  // namespace Vorlen::Testing
