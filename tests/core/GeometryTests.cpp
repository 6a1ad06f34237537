/*
 * Checks the integer line, ray and scaling helpers, and the float remapping and comparison
 * helpers, against hand-worked results. The line tests pin the rounding twice: once with small
 * tables of ties, once by rebuilding short lines with plain float steps. The helpers append to the
 * caller's vector, so the line and ray checks start with a marker cell {9, 9} that has to survive.
 */
#include <gtest/gtest.h>

#include "core/Helpers/FloatUtil.h"
#include "core/Helpers/Vector3IntUtil.h"

namespace Vorlen::Testing {
namespace {

using Cells = std::vector<Vector3Int>;

// Each step's offset is rounded before the start is added. From {1, 0, 1} to {-1, 0, 0} the middle
// offset is {-1, 0, -0.5}, whose tie goes to 0 and gives {0, 0, 1}; rounding the finished position
// would give z = 0. A difference that overflows, as with INT32_MIN, adds no cells even when the
// ends are asked for.
TEST(Vector3IntUtil, LinesRoundTiesToEven) {
    const struct {
        Vector3Int from, to;
        bool ends;
        Cells cells;
    } cases[] = {
        {{}, {1, 2}, true, {{0, 0}, {0, 1}, {1, 2}}},
        {{}, {4, 1}, true, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        {{}, {6, 3}, false, {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}}},
        {{}, {3, 2}, true, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {{1, 0, 1}, {-1, 0, 0}, false, {{0, 0, 1}}},
        {{2, 5}, {2, 5}, true, {{2, 5}}},
        {{2, 5}, {2, 5}, false, {}},
        {{}, {INT32_MIN, 3}, true, {}},
    };
    for (const auto& each : cases) {
        Cells cells{{9, 9}};
        Vector3IntUtil::BuildSolidLine(each.from, each.to, each.ends, cells);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), (Vector3Int{9, 9}));
        EXPECT_EQ(Cells(cells.begin() + 1, cells.end()), each.cells) << each.to.ToString();
    }
}

TEST(Vector3IntUtil, ShortLinesGiveTheCellsOfTheirFloatStepsBitForBit) {
    // Short lines on the ground come from a table; the rest, and every line with a height, are worked out step by step.
    const auto steppedLine = [](Vector3Int from, Vector3Int to) {
        // With equal ends `steps` is 0 and the loop doesn't run, so nothing is divided by zero.
        // The share is worked out as a float first and then multiplied; another order could round
        // differently and move a tie to the neighbouring cell.
        const Vector3Int delta = to - from;
        const int32_t steps = std::max({std::abs(delta.x), std::abs(delta.y), std::abs(delta.z)});
        Cells cells;
        for (int32_t step = 1; step < steps; ++step) {
            cells.push_back(from + Vector3Int::Round(delta.ToVector3() * (static_cast<float>(step) / steps)));
        }
        return cells;
    };
    for (const Vector3Int from : {Vector3Int{}, Vector3Int{-7, 2, 13}}) {
        for (int32_t y : {0, 1}) {
            for (int32_t x = -36; x <= 36; ++x) {
                for (int32_t z = -36; z <= 36; ++z) {
                    const Vector3Int to = from + Vector3Int{x, y, z};
                    Cells cells;
                    Vector3IntUtil::BuildSolidLine(from, to, false, cells);
                    ASSERT_EQ(cells, steppedLine(from, to)) << from.ToString() << to.ToString();
                }
            }
        }
    }
}

// The length is not a number of cells: through {1, 1}, a length of 4 stops at {2, 2}, while 1
// still reaches the target. Zero leaves just the start, and a negative length adds nothing.
TEST(Vector3IntUtil, RaysRunPastTheirTargetUpToTheirLength) {
    const auto ray = [](Vector3Int through, int length) {
        Cells cells{{9, 9}};
        Vector3IntUtil::BuildRay({}, through, length, cells);
        return cells;
    };
    EXPECT_EQ(ray({1, 1}, -1), (Cells{{9, 9}}));
    EXPECT_EQ(ray({1, 1}, 0), (Cells{{9, 9}, {0, 0}}));
    EXPECT_EQ(ray({1, 1}, 1), (Cells{{9, 9}, {0, 0}, {1, 1}}));
    EXPECT_EQ(ray({1, 1}, 4), (Cells{{9, 9}, {0, 0}, {1, 1}, {2, 2}}));
}

TEST(Vector3IntUtil, ScalingRoundsHalvesAwayFromZero) {
    using namespace Vector3IntUtil;
    EXPECT_EQ(Vector3IntUtil::Lerp({}, {10, -10, 3}, 25), (Vector3Int{3, -3, 1}));
    EXPECT_EQ(Vector3IntUtil::Lerp({}, {10, -10, 3}, 50), (Vector3Int{5, -5, 2}));
    EXPECT_EQ(Vector3IntUtil::Lerp({}, {1, -1}, 50), (Vector3Int{1, -1}));
    // Here too the offset is rounded, not the sum: half of {1, -1} becomes {1, -1}, giving {2, 0}.
    EXPECT_EQ(Vector3IntUtil::Lerp({1, 1}, {2, 0}, 50), (Vector3Int{2, 0}));
    EXPECT_EQ(Vector3IntUtil::Lerp({}, {1, -1}, 0), Vector3Int{});
    EXPECT_EQ(Multiply(5, 2, 1), 3);
    EXPECT_EQ(Multiply(-5, 2, 1), -3);
    EXPECT_EQ(ChangeLengthTo({1, 1}, 1), (Vector3Int{1, 1}));
    // Length is Euclidean: {3, 4} has length 5, so 10 doubles it. In the next case 3 / 1.414 is
    // 2.12, which rounds to 2 on both axes.
    EXPECT_EQ(ChangeLengthTo({3, 4}, 10), (Vector3Int{6, 8}));
    EXPECT_EQ(ChangeLengthTo({1, 1}, 3), (Vector3Int{2, 2}));
    EXPECT_EQ(ChangeLengthTo({2, -1}, 5), (Vector3Int{4, -2}));
    EXPECT_EQ(ChangeLengthTo({}, 5), Vector3Int{});
    EXPECT_EQ(ClampToAbs1({5, 0, -3}), (Vector3Int{1, 0, -1}));
}

TEST(FloatUtil, RemapsWithoutClampingAndComparesRelatively) {
    EXPECT_EQ(FloatUtil::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(FloatUtil::Remap(15, 0, 10, 100, 200), 250);
    // Near 1e7 neighbouring floats are 1 apart, so the 5 is a real difference, yet tiny in
    // proportion. Against zero even 1e-9 is too much.
    EXPECT_TRUE(Vector3Util::ApproximatelyEquals({0, 1e7f, 1}, {0, 1e7f + 5, 1}));
    EXPECT_FALSE(Vector3Util::ApproximatelyEquals({0, 0, 0}, {0, 0, 1e-9f}));
}

}  // namespace
}  // namespace Vorlen::Testing
