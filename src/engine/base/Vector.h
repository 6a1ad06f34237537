#pragma once

#include <glm/glm.hpp>

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

namespace Vorlen::inline Engine {

/// The world is left-handed: x right, y up, z forward. The screen's origin is bottom left.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// In degrees, from 0 to 180; 0 when either has no direction.
float Angle(Vector3 from, Vector3 to);
/// Negative when the turn about `axis` is.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
    void Describe(Fields& fields);
};

/// Content can give one number for all of a vector's components.
template <glm::length_t Length>
struct Codec<glm::vec<Length, float>> {
    static void Read(glm::vec<Length, float>& vector, const Json& json, ContentReader* content);
    static Json Write(glm::vec<Length, float> vector);
};

}  // namespace Vorlen::inline Engine
