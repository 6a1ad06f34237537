/*
 * Finds where rays enter spheres and boxes, and whether two such solids overlap. `Intersect` and
 * `Overlap` unpack the variants and let overloading pick the `Enter` or `Meet` for the types
 * inside. Work with a box mostly happens in its own frame, where its faces line up with the axes.
 */
#include "engine/physics/Shapes.h"

namespace Vorlen::inline Engine {

namespace {

/// In metres; keeps rounding from turning a touch into an overlap.
constexpr float Skin = 1e-4f;

std::optional<SurfaceHit> Enter(const Ray& ray, const SphereShape& sphere) {
    const Vector3 offset = ray.origin - sphere.center;
    const float along = glm::dot(offset, ray.direction);
    // From the quadratic for points at `radius` from the center, with a unit direction. Starting 5
    // m before a sphere of radius 1, `along` is -5, the discriminant 1 and the distance 4.
    const float discriminant = along * along - glm::dot(offset, offset) + sphere.radius * sphere.radius;
    if (discriminant < 0) return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    // The nearer crossing lies behind the origin, so the ray starts inside or points away.
    if (distance < 0) return std::nullopt;
    return SurfaceHit{distance, Normalized(ray.PointAt(distance) - sphere.center)};
}

std::optional<SurfaceHit> Enter(const Ray& ray, const BoxShape& box) {
    const Vector3 origin = glm::conjugate(box.rotation) * (ray.origin - box.center);
    const Vector3 direction = glm::conjugate(box.rotation) * ray.direction;
    // Each axis bounds the box by two faces. The ray is inside from the last entry to the first
    // exit, so `entry` keeps the largest distance and `exit` the smallest.
    SurfaceHit entry{-INFINITY, {}};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero would spoil the
        // distances.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        Vector3 normal(0);
        normal[axis] = direction[axis] > 0 ? -1 : 1;
        const float nearFace = normal[axis] * box.halfSize[axis];
        const float distance = (nearFace - origin[axis]) / direction[axis];
        if (distance > entry.distance) entry = {distance, box.rotation * normal};
        exit = std::min(exit, (-nearFace - origin[axis]) / direction[axis]);
    }
    // An entry past the exit means the ray left one pair of faces before reaching another.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

bool Meet(const SphereShape& first, const SphereShape& second) {
    return glm::distance(first.center, second.center) < first.radius + second.radius - Skin;
}

bool Meet(const BoxShape& box, const SphereShape& sphere) {
    const Vector3 center = glm::conjugate(box.rotation) * (sphere.center - box.center);
    // Clamping gives the point of the box nearest to the sphere's center, or the center itself
    // when it is inside.
    return glm::distance(center, glm::clamp(center, -box.halfSize, box.halfSize)) < sphere.radius - Skin;
}

// `std::visit` needs an overload for both orders of the types.
bool Meet(const SphereShape& sphere, const BoxShape& box) {
    return Meet(box, sphere);
}

/// Two boxes are apart exactly when a face normal of one, or the cross of an edge of each, separates them.
bool Meet(const BoxShape& first, const BoxShape& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vector3 axis) {
        // A vector times a matrix takes its dot product with each column, here the box's axes, so
        // this sums how far both boxes stretch along `axis`.
        const float reach = glm::dot(first.halfSize, glm::abs(axis * firstAxes)) +
                            glm::dot(second.halfSize, glm::abs(axis * secondAxes));
        // Parallel edges have no cross product to test. A zero axis would satisfy 0 >= -Skin and
        // part boxes that overlap.
        return axis != Vector3(0) && std::abs(glm::dot(second.center - first.center, axis)) >= reach - Skin;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(Normalized(glm::cross(firstAxes[i], secondAxes[j])))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<SurfaceHit> Intersect(const Ray& ray, const CollisionShape& shape) {
    return std::visit([&](const auto& solid) { return Enter(ray, solid); }, shape);
}

bool Overlap(const CollisionShape& first, const CollisionShape& second) {
    return std::visit([](const auto& one, const auto& other) { return Meet(one, other); }, first, second);
}

}  // namespace Vorlen::inline Engine
