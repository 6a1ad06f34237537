#pragma once

#include <variant>

#include "engine/base/Quaternion.h"

namespace Vorlen::inline Engine {

struct BoxShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
};

struct SphereShape {
    Vector3 center;
    float radius;
};

/// A solid in world space.
using CollisionShape = std::variant<BoxShape, SphereShape>;

struct SurfaceHit {
    float distance;
    Vector3 normal;
};

/// Where a ray of unit direction enters the shape. A ray that starts inside does not hit it.
std::optional<SurfaceHit> Intersect(const Ray& ray, const CollisionShape& shape);

/// Shapes that only touch do not overlap.
bool Overlap(const CollisionShape& first, const CollisionShape& second);

}  // namespace Vorlen::inline Engine
