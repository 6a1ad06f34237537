#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/physics/Collider.h"

namespace Vorlen::Meta {

/// Tells whether a collider overlapped anything in the last physics step.
class CollisionDetector final : public Component {
public:
    IStatefulEvent<bool>& CollisionDetected() { return collisionDetected; }
    Collider& GetCollider() const { return *basementCollider; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override { collisionDetected.Set(false); }

    Handle<Collider> basementCollider;
    StatefulEventInt<bool> collisionDetected;
};

}  // namespace Vorlen::Meta
