/*
 * Checks angles, rounding, interpolation, rotations, curves, gradients and random draws against
 * known values or the standard library. Results that must carry no rounding error are compared
 * exactly, the others within a tolerance. The tests share nothing but the random generator's
 * state, which the last one seeds itself before it draws.
 */
#include <gtest/gtest.h>
#include <numbers>

#include "engine/base/Curve.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"

namespace Vorlen::Testing {
namespace {

TEST(Math, TrigonometryIsExactOnTheAxesAndCloseElsewhere) {
    for (int quarter = -8; quarter <= 8; ++quarter) {
        // The mask brings negative quarters into 0 to 3 as well: -1 & 3 is 3, so the sine of -90
        // degrees is expected to be -1.
        EXPECT_EQ(SinDegrees(quarter * 90.0f), (std::array{0, 1, 0, -1})[quarter & 3]);
        EXPECT_EQ(CosDegrees(quarter * 90.0f), (std::array{1, 0, -1, 0})[quarter & 3]);
    }
    EXPECT_EQ(Atan2Degrees(1, 1), 45);
    EXPECT_EQ(Angle(Axis::Up, Axis::Right), 90);
    EXPECT_EQ(AcosDegrees(-1), 180);

    for (float degrees = -179; degrees < 180; degrees += 0.7f) {
        EXPECT_NEAR(SinDegrees(degrees), std::sin(degrees * std::numbers::pi / 180), 1e-7);
        EXPECT_NEAR(Atan2Degrees(SinDegrees(degrees), CosDegrees(degrees)), degrees, 2e-5);
    }
}

TEST(Math, RoundingTiesToEvenAndNeverOverflows) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // The expected result for any double: NaN gives 0, and what an int32_t can't hold stops at its
    // nearest end. The clamp must come before the cast, which is undefined for values out of
    // range.
    const auto saturated = [](double whole) {
        return std::isnan(whole) ? 0 : static_cast<int32_t>(std::clamp<double>(whole, INT32_MIN, INT32_MAX));
    };
    // Adding 0.5 and flooring would fail here: 0.49999999999999994 + 0.5 is already 1 as a double.
    // The values around 2147483647 and -2147483648 cross the ends of the range by rounding alone.
    for (double value : {0.5, -0.5, -0.0, 1.5, -0.49999999999999994, 4503599627370497.0, 2147483647.0, 2147483647.4,
                         2147483647.5, 2147483648.0, -2147483648.0, -2147483647.5, -2147483648.5, -2147483648.6,
                         -2147483649.0, 1e300, -double{INFINITY}, double{NAN}}) {
        EXPECT_EQ(RoundToInt(value), saturated(std::nearbyint(value))) << value;
        EXPECT_EQ(FloorToInt(value), saturated(std::floor(value))) << value;
        EXPECT_EQ(CeilToInt(value), saturated(std::ceil(value))) << value;
    }
    // A step of 0.125 is exact in binary, so the loop lands on true ties such as 2.5.
    for (double value = -1000; value < 1000; value += 0.125) {
        EXPECT_EQ(RoundToInt(value), std::nearbyint(value));
        EXPECT_EQ(FloorToInt(value), std::floor(value));
        EXPECT_EQ(CeilToInt(value), std::ceil(value));
    }
    // An empty range gives 0 instead of a division by zero. Below, (9 - 2) / 2 is held at 1, and a
    // falling range works too: (3 - 4) / (2 - 4) is 0.5.
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(InverseLerp(2, 4, 9), 1);
    EXPECT_EQ(InverseLerp(4, 2, 3), 0.5f);
    EXPECT_EQ(Lerp(Vector2(0, 10), Vector2(10, 20), 1.5f), Vector2(10, 20));
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, -0.5f), -5);
}

TEST(Math, RotationsFollowTheWorldsHandedness) {
    EXPECT_LT(glm::distance(Rotation::Yaw(90) * Axis::Forward, Axis::Right), 1e-6);
    EXPECT_LT(Rotation::Angle(Rotation::Look(Axis::Right), Rotation::Yaw(90)), 1e-3);
    EXPECT_EQ(Rotation::Look({}), Quaternion());
    EXPECT_EQ(Rotation::AngleAxis(30, {}), Quaternion());
    EXPECT_LT(glm::distance(Rotation::Look(Axis::Up) * Axis::Forward, Axis::Up), 1e-6);
    EXPECT_LT(glm::distance(Rotation::ToEuler(Rotation::Euler({20, 250, 340})), Vector3(20, 250, 340)), 1e-3);
    // The short way from 10 to 300 degrees leads down through 0, so 30 degrees of it end at -20,
    // which reads as 340.
    EXPECT_NEAR(Rotation::ToEuler(Rotation::RotateTowards(Rotation::Yaw(10), Rotation::Yaw(300), 30)).y, 340, 1e-3);
}

TEST(Math, CurveIsHeldAtItsEnds) {
    // A key's ease shapes the stretch that leads to it. At time 3, halfway from 20 to 0, Ease::In
    // has covered a quarter of the way: 20 - 20 * 0.25 is 15.
    const Curve curve{{{1, 10}, {2, 20}, {4, 0, Ease::In}}};
    for (const auto& [time, value] : {std::pair(0.0f, 10), {1.5f, 15}, {3.0f, 15}, {9.0f, 0}}) {
        EXPECT_EQ(curve.Evaluate(time), value);
    }
}

TEST(Math, GradientsEaseBetweenColoursAndReadAsText) {
    const Color red = Color::Parse("#ff0000").value();
    const Color clearBlue = Color::Parse("#0000FF00").value();
    EXPECT_EQ(red, (Color{1, 0, 0, 1}));
    EXPECT_EQ(clearBlue.ToString(), "#0000ff00");
    for (const char* text : {"ff0000", "#ff00", "#ff00001", "#-f0000", "#ff00zz"})
        EXPECT_FALSE(Color::Parse(text)) << text;

    const Gradient gradient{{{0, red}, {1, clearBlue, Ease::Smooth}, {2, red, Ease::Step}}};
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    // Smooth turns 0.25 into 3 * 0.0625 - 2 * 0.015625 = 0.15625. Red and alpha are then 0.84375 *
    // 255, about 215 or d7, and blue is about 40 or 28.
    EXPECT_EQ(gradient.Evaluate(0.25f).ToString(), "#d70028d7");
    EXPECT_EQ(gradient.Evaluate(1.99f), clearBlue);
    EXPECT_EQ(gradient.Evaluate(2), red);
    EXPECT_EQ(Gradient().Evaluate(1), Color());
}

TEST(Math, CosmeticRandomStaysInItsRangesAndRepeatsFromASeed) {
    Random::Seed(7);
    std::vector<int> draws;
    for (int draw = 0; draw < 1000; ++draw) {
        // This must stay the first draw after seeding, as the repeat at the end compares with it.
        // The upper end of a whole-number range is left out, so 4 is the most.
        draws.push_back(Random::Range(2, 5));
        const float value = Random::Value();
        ASSERT_TRUE(value >= 0 && value < 1) << value;
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1);
    }
    EXPECT_EQ(std::ranges::min(draws), 2);
    EXPECT_EQ(std::ranges::max(draws), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(1.0f, 1.0f), 1);

    Random::Seed(7);
    EXPECT_EQ(Random::Range(2, 5), draws[0]);
}

}  // namespace
}  // namespace Vorlen::Testing
