#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class PhysicsBody;
}

namespace Vorlen::Presentation {

/// The picture of a shot whose outcome the battle has already decided. It flies, stops, and returns to the pool.
class ProjectileBase : public Component {
public:
    /// Both give the projectile's object.
    Event<SceneObject*> OnProjectileSpawn;
    Event<SceneObject*> OnProjectileHit;

    void Describe(Fields& fields) override;

    /// Launches a projectile that stands at the muzzle, turned the way of the shot.
    virtual void Init(Factions shooter, float maxRange, Vector3 target);

protected:
    virtual void OnStop();
    /// The longest that the flight may last, in seconds.
    virtual float CalculateLifetime(float maxRange) const = 0;
    void Hit();

    Handle<PhysicsBody> rb;
    Factions shooterFaction{};
    Vector3 targetPosition{0};

private:
    void OnUpdate() override;

    Handle<SceneObject> projectile;
    Handle<SceneObject> hitVFX;
    float hitDuration = 1;  ///< Seconds from the stop to the return to the pool.

    float lifetimeLeft = 0;
    bool moving = false;
};

}  // namespace Vorlen::Presentation
