/*
 * Does vector arithmetic on whole centimetres, built on Cm so that sums, differences and lengths
 * use integers up to the final square root. Metres come in through RoundToCm or the Vector3Int
 * constructor and go out through ToVector3. Lengths pass through sqrMagnitude, which is in square
 * centimetres and therefore sets the range within which Distance and magnitudeCm hold.
 */
#pragma once

#include <stdexcept>

#include "data/SharedData/Cm/Cm.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {

/// A point or an offset in whole centimetres, on the world's axes.
struct Vector3Cm {
    Cm x;
    Cm y;
    Cm z;

    constexpr Vector3Cm() = default;
    constexpr Vector3Cm(Cm x, Cm y, Cm z) : x(x), y(y), z(z) {}
    // Explicit because the unit changes: (1, 0, 2) in metres becomes (100, 0, 200).
    constexpr explicit Vector3Cm(Vector3Int meters)
        : Vector3Cm(Cm::IntToCm(meters.x), Cm::IntToCm(meters.y), Cm::IntToCm(meters.z)) {}

    static constexpr Vector3Cm zero() { return {}; }
    // One centimetre on each axis, not one metre; the direction vectors below are one centimetre
    // long too.
    static constexpr Vector3Cm one() { return {Cm(1), Cm(1), Cm(1)}; }
    static constexpr Vector3Cm right() { return {Cm(1), Cm(0), Cm(0)}; }
    static constexpr Vector3Cm up() { return {Cm(0), Cm(1), Cm(0)}; }
    static constexpr Vector3Cm forward() { return {Cm(0), Cm(0), Cm(1)}; }
    static constexpr Vector3Cm left() { return -right(); }
    static constexpr Vector3Cm down() { return -up(); }
    static constexpr Vector3Cm backward() { return -forward(); }

    static Vector3Cm RoundToCm(Vector3 meters);
    // Truncated to a whole centimetre: points that differ by (100, 100, 0) are 141 apart.
    static Cm Distance(Vector3Cm a, Vector3Cm b) { return (a - b).magnitudeCm(); }

    /// Throws `std::out_of_range` for any component but 0, 1 and 2.
    Cm& operator[](int component);
    // Indexes a copy, so the const form shares the range check of the other one and cannot change
    // this vector.
    Cm operator[](int component) const { return Vector3Cm(*this)[component]; }

    // The result has to fit in 32 bits, which holds for vectors up to 46340 cm long, about 463 m,
    // since 46340 squared is 2147395600. For (3, 4, 0) it is 25, and the magnitude is 5.
    constexpr Cm sqrMagnitude() const { return x * x + y * y + z * z; }
    Cm magnitudeCm() const { return sqrMagnitude().GetSquareRootCm(); }

    constexpr Vector3Cm operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Cm operator+(Vector3Cm other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3Cm operator-(Vector3Cm other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3Cm operator*(std::same_as<int32_t> auto times) const { return {x * times, y * times, z * times}; }
    bool operator==(const Vector3Cm&) const = default;

    /// In metres.
    Vector3 ToVector3() const { return {x.ToMeters(), y.ToMeters(), z.ToMeters()}; }
    int32_t GetHashCode() const;
    std::string ToString() const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data

template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::Vector3Cm> = true;
