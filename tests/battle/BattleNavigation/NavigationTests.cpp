/*
 * Checks battle navigation through its interface, with dummy units whose events the tests fire by
 * hand. The tests cover the direction field, the lists of units on each cell, pushing, sight and
 * path search. Some compare hand-worked results, and the random ones compare the fast code with
 * plain versions of the same rules. Init starts a battle afresh, buildings and walkers are
 * registered after it, and InitialRegistrationCompleted has to come before a direction is asked
 * for, while paths and occupancy need no such call.
 */
#include <gmock/gmock.h>
#include <map>
#include <random>

#include "battle/BattleNavigation/BattleNavigation.h"
#include "battle/support/PlainFlowField.h"
#include "battle/support/PlainPathSearch.h"
#include "core/Interfaces/IBattleUnit.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Cells = std::vector<Vector3Int>;

// Units report to navigation through their events, so moving or killing a dummy is a plain Set on
// position or alive. The health values and the last damaged tick share one event, as do aggro and
// moving, so a test cannot set these apart.
struct Dummy final : IBattleUnit {
    IStatefulEvent<int>& HealthCurrent() override { return number; }
    IStatefulEvent<int>& HealthMax() override { return number; }
    IStatefulEvent<int>& HealthPercent() override { return number; }
    IStatefulEvent<bool>& AliveState() override { return alive; }
    IStatefulEvent<bool>& AggroState() override { return moving; }
    IStatefulEvent<bool>& MovingState() override { return moving; }
    IStatefulEvent<Vector3Int>& Position() override { return position; }
    IStatefulEvent<Data::RetreatState>& RetreatState() override { return retreat; }
    IStatefulEvent<int>& LastDamagedTick() override { return number; }
    const UnitFull& Config() const override { return config; }
    bool IsInGroup(const UnitGroup& group) const override { return group.IsValidForGroup(config.link); }
    bool IsBuilding() const override { return config.unit.isObstacle; }
    bool IsMovable() const override { return !IsBuilding(); }
    Factions Faction() const override { return Factions::Right; }
    // Throws so that any use of the scene object by navigation fails the test instead of going
    // unseen.
    SceneObject& GetRoot() override { throw std::logic_error("Navigation reads cells only"); }
    const std::string& GetName() const override { return name; }
    void Push(IBattleUnit*, bool, int) override { onPush(); }
    bool IgnoresSpawnZone() const override { return false; }
    bool IsAttacking() const override { return false; }
    int GetVisibilityMask() const override { return 0; }

    std::string name;
    UnitFull config;
    StatefulEventInt<int> number;
    StatefulEventInt<bool> alive{true};
    StatefulEventInt<bool> moving;
    StatefulEventInt<Vector3Int> position;
    StatefulEventInt<Data::RetreatState> retreat;
    std::function<void()> onPush;
};

/// Over the cells from (x0, z0) to (x1, z1).
BattleFieldObstacle Block(int x0, int z0, int x1, int z1) {
    // The margin of 0.4 keeps the edges between cell centres: Block(2, 0, 2, 0) reaches from 1.6
    // to 2.4 in x, which holds the centre 2 but neither 1 nor 3.
    return {Rect::FromCorners(Vector2(x0, z0) - 0.4f, Vector2(x1, z1) + 0.4f)};
}

class NavigationTest : public SceneTest {
protected:
    NavigationTest() { Init({}); }

    void Init(const std::vector<BattleFieldObstacle>& obstacles) { navigation.Init(GameSettingsBattle(), obstacles); }

    Dummy& AddWalker(std::string name, Vector3Int cell, int width = 1) {
        Dummy& unit = units.emplace_back();
        unit.name = std::move(name);
        unit.config.unit.isObstacle = false;
        unit.config.unit.unitWidth = width;
        unit.position.Set(cell);
        // Registered without an obstacle, so the unit occupies cells but does not change their
        // cost. Name, width and position are set before this, as registration may read them.
        navigation.RegisterUnit(&unit, std::nullopt);
        return unit;
    }

    Dummy& AddBuilding(const BattleFieldObstacle& obstacle) {
        Dummy& unit = units.emplace_back();
        unit.config.unit.isObstacle = unit.config.unit.visibilityBlocker = true;
        // Makes the building a destroyable obstacle, whose cells cost more but can be crossed,
        // unlike those of a static one.
        unit.config.unit.gridObstacleStatic = false;
        navigation.RegisterUnit(&unit, obstacle);
        return unit;
    }

    Vector3Int Direction(int x, int z) const { return navigation.GetDirection({x, 0, z}, Factions::Left); }

    Cells Field() const {
        Cells field;
        const RectInt area = navigation.Area();
        Battle::Helper::ForEachCell(area, area, [&](Vector3Int cell) { field.push_back(Direction(cell.x, cell.z)); });
        return field;
    }

    // Navigation keeps pointers to the units, and a deque leaves its elements where they are when
    // another is added at the end. A vector would move them.
    std::deque<Dummy> units;
    IBattleNavigation& navigation = *SceneObject::Create("Navigation")->AddComponent<Battle::BattleNavigation>();
};

TEST_F(NavigationTest, FieldPrefersStraightStepsAndBreaksTiesInScanOrder) {
    // Before the registration is completed there is no field, and asking for a direction throws.
    EXPECT_THAT([&] { Direction(0, 0); }, ThrowsMessage<std::logic_error>(HasSubstr("(0, 0, 0) is not calculated")));
    navigation.InitialRegistrationCompleted();
    // The goal is (64, 0, 0), where the direction is zero. From (62, 1) both a straight and a
    // diagonal step come one step closer, and the straight one wins. From (62, 2) only the
    // diagonal does. The last cell lies outside the area and points back to it.
    EXPECT_EQ((Cells{Direction(64, 0), Direction(62, 1), Direction(62, 2), Direction(71, 21), Direction(80, -30)}),
              (Cells{{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}, {-1, 0, 1}}));
    EXPECT_EQ(navigation.GetDirection({}, Factions::Right), (Vector3Int{-1, 0, 0}));
    EXPECT_THAT([&] { navigation.GetDirection({}, Factions{7}); },
                ThrowsMessage<std::logic_error>("get direction not implemented for faction 7"));

    Init({Block(62, 0, 62, 0)});
    navigation.InitialRegistrationCompleted();
    // With (62, 0) blocked, the diagonals to z -1 and z 1 are equally good, and the one with the
    // lower z is taken.
    EXPECT_EQ(Direction(61, 0), (Vector3Int{1, 0, -1}));
    // Halves go to 62 and to 0 here, so rounding 62.5 up or -0.5 down would fail. The next point
    // is out of range and is brought back to the edge at x 71, while 3.7 rounds to 4.
    EXPECT_EQ(navigation.GetClosestWalkablePoint({62.5f, 0, -0.5f}), (Vector3Int{62, 0, 0}));
    EXPECT_EQ(navigation.GetClosestWalkablePoint({100, 0, 3.7f}), (Vector3Int{71, 0, 4}));
}

TEST_F(NavigationTest, DistancesAddUpTheCostOfEachCellOnTheWay) {
    // Tests the grid by itself, since the distances are not part of the navigation interface. The
    // goal is the same cell as in the test above.
    Battle::Grid grid({}, navigation.Area(), {64, 0, 0});
    const auto distance = [&](int x, int z) { return grid[{x, 0, z}].distanceToGoal; };
    const auto building = [&](int x, bool isObstacle, bool isWalkable) -> Dummy& {
        Dummy& unit = units.emplace_back();
        unit.config.unit.isObstacle = isObstacle;
        unit.config.unit.gridObstacleStatic = false;
        BattleFieldObstacle obstacle = Block(x - 1, -1, x + 1, 1);
        obstacle.isWalkable = isWalkable;
        grid.RegisterUnit(&unit, obstacle);
        return unit;
    };
    // Neither of the first two stands in the way.
    building(31, false, false);
    building(21, true, true);
    grid.RegisterUnit(&units.emplace_back(), std::nullopt);
    Dummy& wall = building(61, true, false);
    grid.CalculateFromGoal();
    // The wall covers x 60 to 62. Entering 63 costs 1000, and 62 and 61 cost 5000 each, which
    // makes 11000. Cell 31 is 33 steps from the goal and still costs 33000, because diagonal steps
    // cost no more than straight ones and the way round the wall is no longer.
    EXPECT_EQ((std::array{distance(61, 0), distance(31, 0), distance(21, 0)}), (std::array{11000, 33000, 43000}));

    wall.alive.Set(false);
    // The death alone must update the distances, without another CalculateFromGoal. A free cell
    // costs 1000 for each step, and the larger of the two offsets counts: (71, 21) is 7 and 21
    // away, so 21000. Cell (80, -30) lies 9 and 10 cells outside the area, and 19 cells at a
    // million each give 19000000.
    EXPECT_EQ((std::array{distance(64, 0), distance(63, 0), distance(61, 0), distance(62, 1), distance(71, 21),
                          distance(0, 0), distance(80, -30)}),
              (std::array{0, 1000, 3000, 2000, 21000, 64000, 19000000}));
}

TEST_F(NavigationTest, TurnedRectangleCoversTheCellsWhoseCentresItHolds) {
    Cells cells;
    // GetAffectedPositions appends to the list, so the three results follow one another. The first
    // strip is 2.6 long and turned to lie along x. The second is turned by 45 degrees and reaches
    // 1.5 from its middle, enough for the diagonal neighbours at 1.41. The third mostly lies
    // outside the area, and only the corner cell (71, 21) remains.
    Battle::Helper::GetAffectedPositions(navigation.Area(), {-0.3f, -1.3f, 0.6f, 2.6f}, 90, cells);
    Battle::Helper::GetAffectedPositions(navigation.Area(), {-0.3f, -1.5f, 0.6f, 3}, 45, cells);
    Battle::Helper::GetAffectedPositions(navigation.Area(), {70.5f, 20.5f, 9, 9}, 0, cells);
    EXPECT_EQ(cells, (Cells{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 0, -1}, {0, 0, 0}, {1, 0, 1}, {71, 0, 21}}));
}

TEST_F(NavigationTest, FieldFollowsBuildingsThatComeAndGoEvenInTheCorner) {
    navigation.InitialRegistrationCompleted();
    // Kept from an empty battlefield as the measure for the end of the test.
    const Cells open = Field();

    Init({});
    Dummy& early = AddBuilding(Block(60, -1, 62, 1));
    Dummy& corner = AddBuilding(Block(-70, -20, -68, -18));
    navigation.InitialRegistrationCompleted();
    // Registered after the field was calculated, so the field has to take it in at once: the
    // straight step from (-1, 0) into the building is no longer the best.
    Dummy& late = AddBuilding(Block(0, -1, 0, 1));
    EXPECT_NE(Direction(-1, 0), (Vector3Int{1, 0, 0}));
    // The flag decides whether a destroyable building counts as walkable.
    EXPECT_TRUE(navigation.IsWalkable({61, 0, 0}, true));
    EXPECT_FALSE(navigation.IsWalkable({61, 0, 0}, false));

    for (Dummy* building : {&early, &corner, &late}) building->alive.Set(false);
    EXPECT_EQ(Direction(61, 0), (Vector3Int{1, 0, 0}));
    EXPECT_EQ(Direction(-1, 0), (Vector3Int{1, 0, 0}));
    // The first cell in scan order is the corner (-70, -20), which the second building covered. It
    // has neighbours on two sides only, so its new direction must come from those.
    EXPECT_EQ(Direction(-70, -20), open.front());
}

// Keeps a second, simple field beside the real one and compares every cell after each change. The
// random numbers decide the size, the obstacles, the goal and the order of events.
TEST_F(NavigationTest, FieldAgreesWithThePlainWaveOnRandomFieldsAsBuildingsComeAndGo) {
    std::mt19937 random(1);
    // Includes both ends. The engine's numbers are fixed by the standard while those of the
    // standard distributions are not, so the same seed gives the same fields with any library.
    const auto between = [&](int min, int max) { return min + static_cast<int>(random() % (max - min + 1)); };
    const Battle::GridSettings settings;
    for (int field = 0; field < 30; ++field) {
        // Small fields bring out the area's edges. No building covers a whole field, so that a freed one always has
        // a calculated cell beside it.
        const bool fullSized = field % 5 == 0;
        const int width = fullSized ? 140 : between(4, 40);
        const int depth = fullSized ? 40 : between(4, 20);
        const RectInt area{-width / 2, -depth / 2, width, depth};
        const auto anyCell = [&] {
            return Vector3Int{between(area.xMin, area.XMax()), 0, between(area.yMin, area.YMax())};
        };
        // One or two cells wide and one to six deep, turned in steps of 45 degrees. The block may
        // stick out of the area, as only its first cell is chosen inside.
        const auto anyBlock = [&] {
            const Vector3Int at = anyCell();
            BattleFieldObstacle obstacle = Block(at.x, at.z, at.x + between(0, 1), at.z + between(0, 5));
            obstacle.rotation = between(0, 7) * 45;
            return obstacle;
        };

        // Up to one obstacle for every 30 cells; the smallest field of 4 by 4 gets none, since 16
        // / 30 is 0.
        std::vector<BattleFieldObstacle> eternal(between(0, width * depth / 30));
        for (BattleFieldObstacle& obstacle : eternal) obstacle = anyBlock();
        const Vector3Int goal = anyCell();
        Battle::Grid grid(settings, area, goal, eternal);
        // Works out the expected costs outside the grid, so that a mistake in the grid's own
        // bookkeeping shows as a difference.
        Battle::Array2D<int> eternalCosts(area, settings.defaultPathCost);
        for (const BattleFieldObstacle& obstacle : eternal) {
            Cells cells;
            Battle::Helper::GetAffectedPositions(area, obstacle.rect, obstacle.rotation, cells);
            for (const Vector3Int cell : cells) eternalCosts[cell] = settings.unwalkablePathCost;
        }

        struct Building {
            Dummy* unit;
            Cells cells;
            int cost;
        };
        std::vector<Building> buildings;
        const auto addBuilding = [&] {
            Dummy& unit = units.emplace_back();
            unit.config.unit.isObstacle = true;
            // One building in three is static and gets the unwalkable cost, so its death must open
            // cells that could not be crossed before.
            unit.config.unit.gridObstacleStatic = between(0, 2) == 0;
            const BattleFieldObstacle obstacle = anyBlock();
            Building& building = buildings.emplace_back(Building{&unit, {}, settings.destroyableObstaclePathCost});
            if (unit.config.unit.gridObstacleStatic) building.cost = settings.unwalkablePathCost;
            Battle::Helper::GetAffectedPositions(area, obstacle.rect, obstacle.rotation, building.cells);
            grid.RegisterUnit(&unit, obstacle);
        };
        const auto costs = [&] {
            // Rebuilt from the eternal obstacles each time. Buildings are laid on in the order of
            // registration, so on a shared cell the last living one decides, even over an eternal
            // obstacle.
            Battle::Array2D<int> costs = eternalCosts;
            for (const Building& building : buildings) {
                if (!building.unit->alive.Value()) continue;
                for (const Vector3Int cell : building.cells) costs[cell] = building.cost;
            }
            return costs;
        };
        const auto expectSameField = [&](const PlainFlowField& plain, int step) {
            Battle::Helper::ForEachCell(area, area, [&](Vector3Int cell) {
                // Stands for a cell the wave did not reach, where reading the grid throws. The
                // cost is copied from the plain field, so for such a cell the cost is not
                // compared.
                PlainFlowField::Cell seen{false, plain[cell].cost, INT32_MAX, {}};
                try {
                    const Battle::Grid::Cell calculated = grid[cell];
                    seen = {true, calculated.currentPathCost, calculated.distanceToGoal, calculated.directionToGoal};
                } catch (const std::logic_error&) {
                }
                ASSERT_EQ(seen, plain[cell]) << "field " << field << ", step " << step << ", cell " << cell.ToString();
            });
        };

        for (int count = between(0, 6); count > 0; --count) addBuilding();
        grid.CalculateFromGoal();
        PlainFlowField plain(area, goal, costs());
        // An assertion inside the lambda leaves only the lambda, so this wrapper is needed to end
        // the test at the first difference.
        ASSERT_NO_FATAL_FAILURE(expectSameField(plain, 0));

        for (int step = 1; !buildings.empty() && step < 6; ++step) {
            if (between(0, 3) == 0) {
                addBuilding();
                // A new building means a plain field calculated from the beginning, whereas the
                // grid has to arrive at the same result by its own means.
                plain = PlainFlowField(area, goal, costs());
            } else {
                const Building& dying = buildings[random() % buildings.size()];
                // The chosen building may have died in an earlier step; such a step changes
                // nothing and is passed over.
                if (!dying.unit->alive.Value()) continue;
                dying.unit->alive.Set(false);
                // Has to follow the death, since costs leaves out dead buildings and the freed
                // cells must already have their new cost.
                plain.Free(dying.cells, costs());
            }
            ASSERT_NO_FATAL_FAILURE(expectSameField(plain, step));
        }
    }
}

TEST_F(NavigationTest, OccupancyFollowsUnitsOutOfTheAreaAndToTheirDeath) {
    // Starts outside the area, where it occupies no cell, and enters with the next Set.
    Dummy& a = AddWalker("A", {90, 0, 0});
    Dummy& b = AddWalker("B", {4, 0, 5}, 2);
    a.position.Set({3, 0, 4});
    // B has width 2 and covers x 3 to 4 and z 4 to 5, so it is already on this cell when A
    // arrives, and is listed first.
    EXPECT_EQ(navigation.GetDetailsAtPosition({3, 0, 4}),
              "Position: (3, 0, 4)\nOccupancy: B A \nSeen Through: default: True, dynamic: True");

    b.moving.Set(true);
    EXPECT_EQ(navigation.GetOtherOccupantsCount({3, 0, 4}, &a, false), 1);
    // With the last argument true, units on the move are not counted, and B has just begun to
    // move.
    EXPECT_EQ(navigation.GetOtherOccupantsCount({3, 0, 4}, &a, true), 0);
    Dummy& wall = AddBuilding(Block(3, 4, 3, 6));
    // The wall belongs to the right side, like every dummy, and the same cell gives a different
    // answer for each faction.
    EXPECT_EQ(navigation.GetDestroyableObstacleThatBlocksTheWay({3, 0, 4}, Factions::Right), &wall);
    EXPECT_FALSE(navigation.GetDestroyableObstacleThatBlocksTheWay({3, 0, 4}, Factions::Left));

    b.alive.Set(false);
    // B leaves the list on its death, and the others keep their order.
    EXPECT_THAT(navigation.GetOccupants({3, 0, 4}), ElementsAre(&a, &wall));

    // The next battle hears nothing of these units.
    Init({});
    a.position.Set({});
    EXPECT_TRUE(navigation.GetOccupants({}).empty());
}

TEST_F(NavigationTest, StepsListUnitsOnACellAsLeavingAllAndJoiningTheEndWould) {
    // Units of every width crowd a corner of the area and step about it, onto each other's cells and off the grid.
    // Some stand briefly on the next cell unheard and come back, as a unit that pushes before its step.
    std::vector<Dummy*> walkers;
    for (int width = 1; width <= 4; ++width) {
        // Each round adds a narrow unit and one of the round's width, eight units in all, so that
        // units of different sizes share cells from the start.
        walkers.push_back(&AddWalker("N", {1, 0, 1}));
        walkers.push_back(&AddWalker("W", {2, 0, 2}, width));
    }
    const RectInt area = navigation.Area();
    using Listed = std::vector<const IBattleUnit*>;
    std::map<std::pair<int, int>, Listed> plain;
    // Mirrors the rule for a unit's cells: width 3 at x 4 covers 3 to 5, and width 2 covers 3 to
    // 4. A unit of width 1 gets its cell even off the grid, which is why the comparison below asks
    // whether the cell is inside.
    const auto footprint = [&](const Dummy& unit, Vector3Int cell) {
        const int width = unit.config.unit.unitWidth;
        Cells cells;
        if (width <= 1) return Cells{cell};
        Battle::Helper::GetAffectedPositions(area, {cell.x - width / 2, cell.z - width / 2, width - 1, width - 1},
                                             cells);
        return cells;
    };
    for (const Dummy* unit : walkers) {
        for (const Vector3Int cell : footprint(*unit, unit->position.Value())) plain[{cell.x, cell.z}].push_back(unit);
    }

    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        Dummy& unit = *walkers[random() % walkers.size()];
        const Vector3Int from = unit.position.Value();
        // Steps by at most one cell in each direction, then holds the result within the corner and
        // one cell beyond it. The walkers start far from there, so the first lasting step of each
        // carries it into the corner.
        const Vector3Int to{std::clamp(from.x + static_cast<int>(random() % 3) - 1, area.xMin - 1, area.xMin + 5), 0,
                            std::clamp(from.z + static_cast<int>(random() % 3) - 1, area.yMin - 1, area.yMin + 5)};
        if (to == from) continue;  // Nobody hears of it.
        const bool comesBack = random() % 4 == 0;
        const Vector3Int end = comesBack ? from : to;
        // Leaves the old cells before joining the new ones, so a unit goes to the end of the list
        // even on a cell it never left.
        for (const Vector3Int cell : footprint(unit, from)) std::erase(plain[{cell.x, cell.z}], &unit);
        for (const Vector3Int cell : footprint(unit, end)) plain[{cell.x, cell.z}].push_back(&unit);
        // Changes the value without raising the event, so the Set below sees a different value and
        // does raise it, although the unit ends where it began.
        if (comesBack) unit.position.SetUnheard(to);
        unit.position.Set(end);
        // Reaches two cells past the edge and one past the furthest cell a walker can cover: at
        // offset 5 a unit of width 4 covers offsets 3 to 6.
        for (int x = area.xMin - 2; x <= area.xMin + 7; ++x) {
            for (int z = area.yMin - 2; z <= area.yMin + 7; ++z) {
                // A cell off the grid lists nobody.
                const auto expected = Battle::Helper::Contains(area, {x, 0, z}) ? plain[{x, z}] : Listed{};
                ASSERT_THAT(navigation.GetOccupants({x, 0, z}), testing::ElementsAreArray(expected))
                    << "step " << step << " at (" << x << ", " << z << ")";
            }
        }
    }
}

TEST_F(NavigationTest, PushGoesByCellAndMayBeReentered) {
    std::string pushed;
    Dummy& pusher = AddWalker("P", {5, 0, 5});
    Dummy& wide = AddWalker("W", {4, 0, 4}, 3);
    AddWalker("Z", {6, 0, 4});
    Dummy& far = AddWalker("F", {20, 0, 0});
    pusher.config.unit.pushRadius = 1;
    for (Dummy& unit : units) unit.onPush = [&] { pushed += unit.name; };
    // Starts a second push while the first is still going through its units, so the two must not
    // share a list that the inner one overwrites.
    wide.onPush = [&] { navigation.PushOccupants(&far, false, 0); };

    navigation.PushOccupants(&pusher, false, 0);
    // W is met first, at (4, 4), and its inner push adds F. It covers four of the cells in reach
    // but is pushed once, as F appears once. P comes before Z because cells are taken by x and
    // then by z, and the pusher itself is not left out.
    EXPECT_EQ(pushed, "FPZ");
}

TEST_F(NavigationTest, ALateSightBlockerCountsFromTheNextBlockersDeath) {
    Init({Block(9, 9, 9, 9)});
    Dummy& early = AddBuilding(Block(0, 0, 0, 0));
    navigation.InitialRegistrationCompleted();
    AddBuilding(Block(5, 5, 5, 5));
    const auto blocked = [&](int at) { return navigation.IsVisibilityBlocked({at, 0, at}); };
    // The late blocker at 5 does not count yet, and 99 lies outside the area, where nothing blocks
    // sight.
    EXPECT_THAT((std::array{blocked(0), blocked(5), blocked(9), blocked(99)}), ElementsAre(true, false, true, false));
    early.alive.Set(false);
    // The death of the early blocker brings the sight cells up to date as a whole, so its own cell
    // opens and the late one closes.
    EXPECT_THAT((std::array{blocked(0), blocked(5), blocked(9)}), ElementsAre(false, true, true));
}

TEST_F(NavigationTest, SightBlockedWithinABoxAgreesWithItsCells) {
    std::mt19937 random(3);
    const auto between = [&](int min, int max) { return min + static_cast<int>(random() % (max - min + 1)); };
    // Apart from the blocker, so that its death frees no cell closed in.
    std::vector<BattleFieldObstacle> obstacles(30);
    for (BattleFieldObstacle& obstacle : obstacles) {
        const Vector3Int at{between(-70, 70), 0, between(-20, -6)};
        obstacle = Block(at.x, at.z, at.x + between(0, 2), at.z + between(0, 2));
    }
    Init(obstacles);
    Dummy& blocker = AddBuilding(Block(2, 2, 3, 3));
    navigation.InitialRegistrationCompleted();

    // Boxes reach past the area, where no cell blocks sight, and both states of the blocker are asked about.
    for (int round = 0; round < 2; ++round) {
        int blockedBoxes = 0;
        for (int box = 0; box < 400; ++box) {
            const Vector3Int corner{between(-75, 75), between(-1, 1), between(-25, 25)};
            // The factor runs from 0 to 3, so every fourth box is a single cell and the largest
            // reach 36 cells. The offset may be negative, so the corners come in any order. The
            // height varies too, and must make no difference.
            const Vector3Int otherCorner = corner + Vector3Int{between(-12, 12), 0, between(-12, 12)} * (box % 4);
            bool anyCellBlocked = false;
            for (int x = std::min(corner.x, otherCorner.x); x <= std::max(corner.x, otherCorner.x); ++x) {
                for (int z = std::min(corner.z, otherCorner.z); z <= std::max(corner.z, otherCorner.z); ++z) {
                    anyCellBlocked |= navigation.IsVisibilityBlocked({x, 0, z});
                }
            }
            ASSERT_EQ(navigation.IsVisibilityBlockedWithin(corner, otherCorner), anyCellBlocked)
                << corner.ToString() << otherCorner.ToString() << round;
            blockedBoxes += anyCellBlocked ? 1 : 0;
        }
        // Guards the test itself: if nearly all of the 400 boxes were blocked, or nearly none,
        // agreement would prove little.
        EXPECT_GT(blockedBoxes, 40);
        EXPECT_LT(blockedBoxes, 360);
        blocker.alive.Set(false);
    }
}

TEST_F(NavigationTest, PathsTakeTheKnownCells) {
    // A path leaves out the start and includes the goal, so a search from a cell to itself gives
    // an empty list.
    EXPECT_EQ(navigation.BuildPath({}, {5, 0, 2}), (Cells{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 2}}));
    EXPECT_EQ(navigation.BuildPath({}, {}), Cells());
    // The result is the builder's own list, which the next search refills.
    const Cells& kept = navigation.BuildPath({}, {-4, 0, -4});
    EXPECT_EQ(kept, (Cells{{-1, 0, -1}, {-2, 0, -2}, {-3, 0, -3}, {-4, 0, -4}}));
    navigation.BuildPath({}, {3, 0, 0});
    EXPECT_EQ(kept, (Cells{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));

    Init({Block(2, -3, 2, 3)});
    // The wall covers z -3 to 3, so the path goes round its end at (2, -4). The way past the other
    // end is just as long, and this expectation fixes which of the two is taken.
    EXPECT_EQ(navigation.BuildPath({}, {4, 0, 0}),
              (Cells{{0, 0, -1}, {0, 0, -2}, {1, 0, -3}, {2, 0, -4}, {3, 0, -3}, {3, 0, -2}, {3, 0, -1}, {4, 0, 0}}));
    EXPECT_THAT(
        [&] {
            // The goal lies inside the wall and cannot be entered, and the search reports this
            // with an error of its own, different from the one for a closed ring below.
            navigation.BuildPath({}, {2, 0, 0});
        },
        ThrowsMessage<std::logic_error>(HasSubstr("stuck in cycle")));
    // A building over the wall opens a way through both.
    AddBuilding(Block(2, 0, 2, 0));
    EXPECT_EQ(navigation.BuildPath({}, {4, 0, 0}), (Cells{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
}

TEST_F(NavigationTest, PathsStepBetweenWallsAndLeaveAnUnwalkableStart) {
    Init({Block(0, 0, 0, 0), Block(1, 0, 1, 0), Block(0, 1, 0, 1)});
    // The one step goes diagonally between two blocked cells, which is allowed. The start is
    // blocked as well, which does not keep the unit from leaving it.
    EXPECT_EQ(navigation.BuildPath({}, {1, 0, 1}), (Cells{{1, 0, 1}}));
    Init({Block(0, 0, 0, 0)});
    EXPECT_EQ(navigation.BuildPath({}, {3, 0, 1}), (Cells{{1, 0, 0}, {2, 0, 0}, {3, 0, 1}}));

    // Builds a closed ring around the start. Its corners have to be filled, since a path may slip
    // diagonally between two blocked cells.
    Init({Block(-2, -2, 2, -2), Block(-2, 2, 2, 2), Block(-2, -1, -2, 1), Block(2, -1, 2, 1)});
    EXPECT_THAT(
        [&] {
            navigation.BuildPath({}, {5, 0, 0});
        },
        ThrowsMessage<std::logic_error>("PATH ERROR: no path from (0, 0, 0) to (5, 0, 0)"));
}

TEST_F(NavigationTest, PathSearchAgreesWithThePlainOneOnRandomFields) {
    std::mt19937 random(1);
    const auto between = [&](int min, int max) { return min + static_cast<int>(random() % (max - min + 1)); };
    // Turns a path or an error into one text, so that both searches can be compared in either
    // case, down to the cells named in the error.
    const auto outcome = [](auto search) {
        std::string text;
        try {
            for (const Vector3Int cell : search()) text += cell.ToString();
        } catch (const std::logic_error& error) {
            text = error.what();
        }
        return text;
    };

    std::map<std::string, int> kinds;
    for (int field = 0; field < 40; ++field) {
        // Small fields bring out the area's edges, full-sized ones the limit of raises.
        GameSettingsBattle settings;
        if (field % 4 != 0) {
            settings.pathFinderGridWidth = between(5, 40);
            settings.pathFinderGridDepth = between(5, 20);
        }
        // Coordinates go one past half the size, so that starts, goals and obstacles also come up
        // at the very edge of the grid.
        const int x = settings.pathFinderGridWidth / 2 + 1;
        const int z = settings.pathFinderGridDepth / 2 + 1;
        const auto anyCell = [&] { return Vector3Int{between(-x, x), 0, between(-z, z)}; };

        // The most obstacles grows with the field: for 5 by 5 both x and z are 3, and 9 / 8 allows
        // one.
        std::vector<BattleFieldObstacle> obstacles(between(0, x * z / 8));
        for (BattleFieldObstacle& obstacle : obstacles) {
            const Vector3Int at = anyCell();
            obstacle = Block(at.x, at.z, at.x + between(0, 1), at.z + between(0, 9));
            obstacle.rotation = between(0, 11) * 15;
        }
        navigation.Init(settings, obstacles);

        for (int search = 0; search < 25; ++search) {
            const Vector3Int from = anyCell();
            const Vector3Int to = anyCell();
            // Taken as text before BuildPath runs, from the same navigation and the same cells.
            const std::string expected = outcome([&] { return PlainPathSearch(navigation, from, to); });
            ASSERT_EQ(outcome([&] { return navigation.BuildPath(from, to); }), expected) << "field " << field;
            // The first 17 characters tell the errors apart without their coordinates: "PATH
            // ERROR: no pa" is one kind, however many cells it was reported for.
            ++kinds[expected.starts_with("PATH") ? expected.substr(0, 17) : "found"];
        }
    }
    // Fails when a change of settings or random numbers leaves one outcome untested, even though
    // both searches still agree.
    EXPECT_EQ(kinds.size(), 3u) << "The fields no longer bring out a path and both errors";
}

}  // namespace
}  // namespace Vorlen::Testing
