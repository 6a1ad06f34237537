/*
 * Computes sines, cosines and their inverses in degrees, with a few helpers for steps and wrapped
 * angles. `Sine` splits an angle into quarter turns and a small rest for `Series`, while
 * `Direction` folds a vector into an eighth of a turn for `Arctangent`. Both work in double and
 * narrow at the end.
 */
#include "engine/base/Math.h"

#include <numbers>

namespace Vorlen::inline Engine {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

/// The power series of the sine (first power 1) or the cosine (first power 0), for up to an eighth of a turn.
double Series(double radians, int firstPower) {
    double sum = 1;
    // Runs from the smallest term to the largest; the sine's last pass divides by 3 * 2.
    for (int power = firstPower + 16; power > firstPower; power -= 2) {
        sum = 1 - sum * radians * radians / (power * (power - 1));
    }
    return firstPower == 1 ? radians * sum : sum;
}

float Sine(double degrees, int extraQuarters) {
    const double withinTurn = std::fmod(degrees, 360.0);
    const int quarters = RoundToInt(withinTurn / 90);
    const double rest = (withinTurn - quarters * 90) * RadiansPerDegree;
    // 100 degrees is one quarter and a rest of 10, so its sine is the cosine of 10. The mask also
    // maps -1 quarter to 3.
    const int quadrant = (quarters + extraQuarters) & 3;
    const double value = Series(rest, quadrant % 2 == 0 ? 1 : 0);
    // Subtracting from 0 keeps the sine of 180 degrees at +0, where negating would give -0.
    return static_cast<float>(quadrant < 2 ? value : 0 - value);
}

/// In degrees, for a ratio from 0 to 1. Halving the angle twice makes the series short.
double Arctangent(double ratio) {
    // A ratio of 1 shrinks to about 0.414 and then 0.199; the factor 4 below undoes both halvings.
    for (int halving = 0; halving < 2; ++halving) ratio /= 1 + std::sqrt(1 + ratio * ratio);
    double sum = 0;
    for (int power = 21; power > 0; power -= 2) sum = 1.0 / power - sum * ratio * ratio;
    return 4 * ratio * sum / RadiansPerDegree;
}

float Direction(double y, double x) {
    if (x == 0 && y == 0) return 0;
    const double up = std::abs(y);
    const double across = std::abs(x);
    // The smaller side is divided by the larger, so the ratio stays within 1.
    const double acute = up <= across ? Arctangent(up / across) : 90 - Arctangent(across / up);
    const double angle = x < 0 ? 180 - acute : acute;
    return static_cast<float>(y < 0 ? -angle : angle);
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target < current ? -maxStep : maxStep);
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must wrap to 0.
    return rest >= 0 && rest < length ? rest : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SinDegrees(float degrees) {
    return Sine(degrees, 0);
}

float CosDegrees(float degrees) {
    return Sine(degrees, 1);
}

float Atan2Degrees(float y, float x) {
    return Direction(y, x);
}

float AcosDegrees(float cosine) {
    // A cosine rounded slightly past 1 would otherwise give the root of a negative number.
    const double across = Clamp(cosine, -1.0f, 1.0f);
    return Direction(std::sqrt(1 - across * across), across);
}

}  // namespace Vorlen::inline Engine
