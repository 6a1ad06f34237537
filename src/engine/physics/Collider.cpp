/*
 * Registers colliders with the physics system while they are enabled, and builds their world
 * shapes afresh on request, so a moved object needs no notice.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(BoxCollider);
VORLEN_COMPONENT(SphereCollider);

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("center", center);
    fields.Add("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    Physics::Current().Add(this);
}

void Collider::OnDisable() {
    // The system holds bare pointers, so a collider must leave before it goes away.
    Physics::Current().Remove(this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", size);
}

CollisionShape BoxCollider::WorldShape() const {
    const SceneObject& object = GetObject();
    // A mirrored object has negative scale; `abs` keeps the half sizes positive.
    return BoxShape{object.TransformPoint(center), object.WorldRotation(), glm::abs(size * object.WorldScale()) / 2.0f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
}

CollisionShape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(GetObject().WorldScale());
    // Radius 0.5 under a scale of (1, -3, 2) gives 1.5.
    return SphereShape{GetObject().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Vorlen::inline Engine
