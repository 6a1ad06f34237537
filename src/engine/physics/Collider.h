#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// A solid that rays hit and that reports overlaps. Nothing bounces off it.
class Collider : public Component {
public:
    /// In every fixed step, after the components' pass, for each collider that this one overlaps. One of the two must
    /// be a trigger, and `PhysicsSettings` must list their layers as a pair.
    Event<Collider*> OnOverlap;

    Vector3 center{0};
    bool isTrigger = false;

    void Describe(Fields& fields) override;
    virtual CollisionShape WorldShape() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    void Describe(Fields& fields) override;
    CollisionShape WorldShape() const override;
};

/// Grows with the largest component of its object's scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;
    CollisionShape WorldShape() const override;
};

}  // namespace Vorlen::inline Engine
