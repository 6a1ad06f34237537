/*
 * Turns the overlaps of a trigger collider into a flag, which each fixed update clears and the
 * next overlap sets again.
 */
#include "meta/FortManager/CollisionDetector.h"

#include "engine/physics/PhysicsBody.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(CollisionDetector);

void CollisionDetector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("basementCollider", basementCollider);
}

void CollisionDetector::OnCreate() {
    basementCollider->isTrigger = true;
    basementCollider->OnOverlap.Add(this, [this] { collisionDetected.Set(true); });

    // A body that is already there is reused. Being kinematic, it is not pushed around by forces.
    auto* body = basementCollider->GetComponent<PhysicsBody>();
    if (!body) body = basementCollider->GetObject().AddComponent<PhysicsBody>();
    body->isKinematic = true;
}

}  // namespace Vorlen::Meta
