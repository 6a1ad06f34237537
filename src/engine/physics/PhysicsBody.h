#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Moves its object by a velocity. With no collisions to resolve it moves once a frame, which looks smoother than fixed
/// steps would.
class PhysicsBody final : public Component {
public:
    float mass = 1;
    bool useGravity = false;
    bool isKinematic = false;  ///< Then only code moves it.

    Vector3 velocity{0};
    Vector3 angularVelocity{0};  ///< Degrees a second about a world axis.

    void Describe(Fields& fields) override;

    /// A force that acts for one fixed step.
    void AddForce(Vector3 force) { velocity += force * static_cast<float>(Time::FixedDelta) / mass; }

private:
    void OnUpdate() override;
};

}  // namespace Vorlen::inline Engine
