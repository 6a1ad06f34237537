/*
 * Whole-number counterparts of the float vectors and rectangle, for exact sums and comparisons.
 * Arithmetic stays in int32_t, and its results must fit there; ToVector2, ToVector3 and Magnitude
 * cross over to float, which holds every whole number exactly only up to 2^24.
 */
#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Vector2Int&) const = default;

    Vector2 ToVector2() const { return Vector2(x, y); }
    std::string ToString() const;
    void Describe(Fields& fields);
};

/// Three whole numbers; the battle's cell.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    /// Ties go to the even number.
    static Vector3Int Round(Vector3 point) { return {RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z)}; }

    constexpr Vector3Int operator+(Vector3Int other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3Int operator-(Vector3Int other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    // Takes an int32_t and nothing else, so a float factor fails to compile instead of being cut
    // to a whole number.
    constexpr Vector3Int operator*(std::same_as<int32_t> auto times) const { return {x * times, y * times, z * times}; }
    constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
    constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
    bool operator==(const Vector3Int&) const = default;

    // The sum has to fit in 32 bits, which is certain while no component exceeds 26,754 in size.
    // (3, 4, 0) gives 25, and a Magnitude of 5.
    constexpr int32_t SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    Vector3 ToVector3() const { return Vector3(x, y, z); }
    std::string ToString() const;
    void Describe(Fields& fields);
};

struct RectInt {
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Worked out from corner and size, so it follows a change of either: xMin 2 and width 3 give
    // 5.
    constexpr int32_t XMax() const { return xMin + width; }
    constexpr int32_t YMax() const { return yMin + height; }

    bool operator==(const RectInt&) const = default;
    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Engine
