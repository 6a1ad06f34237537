/*
 * Moves an object each frame by its velocities, taking gravity from the physics settings; a
 * kinematic body is left alone.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Physics.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(PhysicsBody);

void PhysicsBody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mass", mass);
    fields.Add("useGravity", useGravity);
    fields.Add("isKinematic", isKinematic);
}

void PhysicsBody::OnUpdate() {
    if (isKinematic) return;
    const auto delta = static_cast<float>(Time::Delta());
    const Vector3 gained = useGravity ? Physics::Current().settings.gravity * delta : Vector3(0);
    const Quaternion turn = Rotation::AngleAxis(glm::length(angularVelocity) * delta, angularVelocity);

    SceneObject& object = GetObject();
    // Half the gain makes this the mean of the old and new velocity, exact under constant gravity.
    // From rest, 0.1 s at -9.81 moves it -0.049.
    object.SetPosition(object.Position() + (velocity + gained / 2.0f) * delta);
    // Multiplying on the left turns about a world axis; normalizing stops rounding from building
    // up.
    object.SetWorldRotation(glm::normalize(turn * object.WorldRotation()));
    velocity += gained;
}

}  // namespace Vorlen::inline Engine
