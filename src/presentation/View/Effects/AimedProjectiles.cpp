/*
 * Moves grenades and rockets to a fixed target point by script, not by physics. Init starts the
 * Fly routine, which asks the subclass's PlanFlight for its speeds once, steps the position every
 * frame and ends in Hit. From there the base class's countdown takes the object back to the pool.
 */
#include "engine/physics/Collider.h"
#include "presentation/View/Effects/ProjectileBase.h"

namespace Vorlen::Presentation {

namespace {

/// Flies to its target and bursts there.
class AimedProjectile : public ProjectileBase {
protected:
    /// In the axes of a projectile that looks at its target.
    struct Flight {
        float forwardSpeed;
        float upwardSpeed = 0;
        float gravity = 0;
    };

    virtual Flight PlanFlight(float distance) const = 0;

private:
    void OnCreate() override {
        if (!GetComponent<Collider>()) return;
        Log::Error("{0} does not support collisions: remove the collider from the template '{1}'", ComponentName(),
                   GetObject().Name());
    }

    // Arrival ends this flight, not time. The huge value keeps the base class's countdown from
    // stopping the shot midway; Hit then replaces it with the hit duration.
    float CalculateLifetime(float) const override { return std::numeric_limits<float>::max(); }

    void Init(Factions shooter, float maxRange, Vector3 target) override {
        ProjectileBase::Init(shooter, maxRange, target);
        StartRoutine(Fly());
    }

    Routine Fly() {
        SceneObject& self = GetObject();
        const Vector3 way = targetPosition - self.Position();
        const float distance = glm::length(way);
        const Flight flight = PlanFlight(distance);
        // At distance zero this avoids a division by a grenade's zero speed; the loop is skipped
        // and Hit follows at once.
        const float duration = distance > 0 ? distance / flight.forwardSpeed : 0;
        self.SetWorldRotation(Rotation::Look(way));

        for (float elapsed = 0; elapsed < duration;) {
            const auto frame = static_cast<float>(Time::Delta());
            // The last step is cut short, or a fast shot would burst under the ground.
            const float step = std::min(frame, duration - elapsed);
            // In the projectile's own axes, so the rotation set above must stay as it is during
            // the flight.
            const Vector3 velocity(0, flight.upwardSpeed - flight.gravity * elapsed, flight.forwardSpeed);
            self.SetPosition(self.Position() + self.WorldRotation() * velocity * step);
            elapsed += frame;
            co_await NextFrame();
        }
        Hit();
    }
};

class Grenade final : public AimedProjectile {
    float gravity = 9.8f;
    float throwAngle = 45;

    void Describe(Fields& fields) override {
        AimedProjectile::Describe(fields);
        fields.Add("gravity", gravity);
        fields.Add("throwAngle", throwAngle);
    }

    Flight PlanFlight(float distance) const override {
        // The range formula solved for speed, so the arc comes back to its starting height at the
        // target. With the defaults and a distance of 39.2, speed is 19.6, both components are
        // about 13.86 and the flight takes about 2.83 seconds.
        const float speed = std::sqrt(distance * gravity / SinDegrees(2 * throwAngle));
        return {speed * CosDegrees(throwAngle), speed * SinDegrees(throwAngle), gravity};
    }
};

class Rocket final : public AimedProjectile {
    float movementSpeed = 20;

    void Describe(Fields& fields) override {
        AimedProjectile::Describe(fields);
        fields.Add("movementSpeed", movementSpeed);
    }

    Flight PlanFlight(float) const override { return {movementSpeed}; }
};

VORLEN_COMPONENT(Grenade);
VORLEN_COMPONENT(Rocket);

}  // namespace

}  // namespace Vorlen::Presentation
