/*
 * Sends bullets and flames along their own forward axis by giving the physics body a velocity
 * once. The base class's countdown ends the flight after range divided by speed. Nothing here
 * calls Hit, so no hit event or hit effect follows.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "presentation/View/Effects/ProjectileBase.h"

namespace Vorlen::Presentation {

namespace {

/// Is carried forward by its physics body until its range is spent, and hits nothing.
class StraightProjectile : public ProjectileBase {
protected:
    void Describe(Fields& fields) override {
        ProjectileBase::Describe(fields);
        fields.Add("moveSpeed", moveSpeed);
    }

    void Init(Factions shooter, float maxRange, Vector3 target) override {
        ProjectileBase::Init(shooter, maxRange, target);
        // The target plays no part in the direction, so the object must be turned before Init. The
        // body is optional in the base class's fields but required here.
        rb->velocity = GetObject().Forward() * moveSpeed;
    }

private:
    // A range of 30 at the default speed of 10 gives 3 seconds. The speed must be above zero.
    float CalculateLifetime(float maxRange) const override { return maxRange / moveSpeed; }

    float moveSpeed = 10;
};

class Bullet final : public StraightProjectile {
    Handle<Collider> collider;

    void OnCreate() override { collider = GetComponent<Collider>(); }

    void Init(Factions shooter, float maxRange, Vector3 target) override {
        StraightProjectile::Init(shooter, maxRange, target);
        // OnStop switched it off, and a bullet reused from the pool would otherwise fly without
        // it.
        if (collider) collider->SetEnabled(true);
    }

    void OnStop() override {
        StraightProjectile::OnStop();
        // The object stays active until hitDuration has passed, and the body would carry it on in
        // that time.
        rb->velocity = rb->angularVelocity = Vector3(0);
        if (collider) collider->SetEnabled(false);
    }
};

/// Switches its collider on in short pulses.
class Flame final : public StraightProjectile {
    static constexpr float damageDuration = 0.05f;

    float damageCooldown = 0.5f;
    Handle<Collider> flameCollider;

    void Describe(Fields& fields) override {
        StraightProjectile::Describe(fields);
        fields.Add("damageCooldown", damageCooldown);
        fields.Required("flameCollider", flameCollider);
    }

    void Init(Factions shooter, float maxRange, Vector3 target) override {
        StraightProjectile::Init(shooter, maxRange, target);
        StartRoutine(Pulse());
    }

    Routine Pulse() {
        // Has no exit of its own; it ends when the pool deactivates the object. With the defaults
        // a pulse comes about every 0.55 seconds.
        for (;;) {
            flameCollider->SetEnabled(true);
            co_await WaitSeconds(damageDuration);
            flameCollider->SetEnabled(false);
            co_await WaitSeconds(damageCooldown);
        }
    }
};

VORLEN_COMPONENT(Bullet);
VORLEN_COMPONENT(Flame);

}  // namespace

}  // namespace Vorlen::Presentation
