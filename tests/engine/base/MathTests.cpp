#include <gtest/gtest.h>
#include <numbers>

#include "engine/base/Curve.h"
#include "engine/base/Quaternion.h"

namespace Vorlen::Testing {
namespace {

TEST(Math, TrigonometryIsExactOnTheAxesAndCloseElsewhere) {
    for (int quarter = -8; quarter <= 8; ++quarter) {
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
    EXPECT_EQ(FloorToInt(1e30), INT32_MAX);
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
}

TEST(Math, RotationsFollowTheWorldsHandedness) {
    EXPECT_LT(glm::distance(Rotation::Yaw(90) * Axis::Forward, Axis::Right), 1e-6);
    EXPECT_LT(Rotation::Angle(Rotation::Look(Axis::Right), Rotation::Yaw(90)), 1e-3);
    EXPECT_EQ(Rotation::Look({}), Quaternion());
    EXPECT_LT(glm::distance(Rotation::ToEuler(Rotation::Euler({20, 250, 340})), Vector3(20, 250, 340)), 1e-3);
    EXPECT_NEAR(Rotation::ToEuler(Rotation::RotateTowards(Rotation::Yaw(10), Rotation::Yaw(300), 30)).y, 340, 1e-3);
}

TEST(Math, CurveIsHeldAtItsEnds) {
    const Curve curve{{{1, 10}, {2, 20}, {4, 0, Ease::In}}};
    for (const auto& [time, value] : {std::pair(0.0f, 10), {1.5f, 15}, {3.0f, 15}, {9.0f, 0}}) {
        EXPECT_EQ(curve.Evaluate(time), value);
    }
}

}  // namespace
}  // namespace Vorlen::Testing
