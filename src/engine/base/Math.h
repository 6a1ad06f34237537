#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

namespace Vorlen::inline Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike `std::clamp`, this accepts `min` above `max`, and then tests `min` first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// For floats, vectors and colours.
template <class T>
requires(!std::integral<T>) constexpr T LerpUnclamped(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// From 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// These three give 0 for NaN and saturate, where a cast would differ from one processor to the next. Ties go to the
/// even number. Inline and without a call into the C library, since the battle rounds cells all the time: in range,
/// adding and taking away 1.5 times 2 to the 52nd leaves the nearest whole number, as `nearbyint` would.
inline int32_t RoundToInt(double value) {
    constexpr double Shift = 6755399441055744.0;
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>((value + Shift) - Shift);
    return value < 0 ? INT32_MIN : value > 0 ? INT32_MAX : 0;
}
/// In range, the cast cuts toward zero, and one step down below a negative fraction makes it the floor.
inline int32_t FloorToInt(double value) {
    if (value >= INT32_MIN && value < INT32_MAX + 1.0) {
        const auto whole = static_cast<int32_t>(value);
        return whole - (whole > value);
    }
    return value < 0 ? INT32_MIN : value > 0 ? INT32_MAX : 0;
}
/// In range, the cast cuts toward zero, and one step up above a positive fraction makes it the ceiling.
inline int32_t CeilToInt(double value) {
    if (value > INT32_MIN - 1.0 && value <= INT32_MAX) {
        const auto whole = static_cast<int32_t>(value);
        return whole + (whole < value);
    }
    return value < 0 ? INT32_MIN : value > 0 ? INT32_MAX : 0;
}

float MoveTowards(float current, float target, float maxStep);

/// Wraps into the range from 0 up to `length`.
float Repeat(float value, float length);

/// The shortest turn between two angles, in degrees from -180 to 180.
float DeltaAngle(float from, float to);

/// Trigonometry in degrees, made of the four basic operations and the square root. It gives the same bits on every
/// processor, and is exact at multiples of 90 degrees.
float SinDegrees(float degrees);
float CosDegrees(float degrees);
float Atan2Degrees(float y, float x);
float AcosDegrees(float cosine);

}  // namespace Vorlen::inline Engine
