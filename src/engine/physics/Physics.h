#pragma once

#include "engine/physics/Collider.h"

namespace Vorlen::inline Engine {

/// The built-in resource "PhysicsSettings".
struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    /// The pairs of layers whose colliders can overlap, in either order.
    std::vector<std::array<Layer, 2>> overlappingLayers;

    void Describe(Fields& fields);
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

/// The world's enabled colliders.
class Physics final : public Object {
public:
    Physics();

    static Physics& Current();

    /// The nearest hit on those layers, triggers included.
    std::optional<RaycastHit> Raycast(Ray ray, LayerMask layers, float maxDistance = INFINITY) const;

    PhysicsSettings settings;

private:
    friend class Collider;

    void Add(Collider* collider) { colliders.push_back(collider); }
    void Remove(Collider* collider) { std::erase(colliders, collider); }
    void ReportOverlaps();

    std::vector<Collider*> colliders;
};

}  // namespace Vorlen::inline Engine
