/*
 * Takes a pooled shot through flight and aftermath on a single countdown. lifetimeLeft first holds
 * the flight time; OnStop hides the projectile and refills it with hitDuration, and once that is
 * spent OnUpdate returns the object to the pool.
 */
#include "presentation/View/Effects/ProjectileBase.h"

#include "core/Helpers/ObjectPool.h"
#include "engine/physics/PhysicsBody.h"

namespace Vorlen::Presentation {

void ProjectileBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("rb", rb);
    fields.Required("projectile", projectile);
    fields.Add("hitVFX", hitVFX);
    fields.Add("hitDuration", hitDuration);
}

void ProjectileBase::Init(Factions shooter, float maxRange, Vector3 target) {
    lifetimeLeft = CalculateLifetime(maxRange);
    shooterFaction = shooter;
    targetPosition = target;
    projectile->SetActive(true);
    OnProjectileSpawn.Raise(&GetObject());
    if (hitVFX) hitVFX->SetActive(false);
    moving = true;
}

void ProjectileBase::OnUpdate() {
    if (lifetimeLeft > 0) {
        lifetimeLeft -= static_cast<float>(Time::Delta());
    } else if (moving) {
        OnStop();
    } else {
        ObjectPool::Despawn(*this);
    }
}

void ProjectileBase::OnStop() {
    projectile->SetActive(false);
    moving = false;
    lifetimeLeft = hitDuration;
}

void ProjectileBase::Hit() {
    // Opens the aftermath that hitVFX is shown in. A shot that merely runs out of time reaches
    // OnStop without Hit, so it shows no hit effect.
    OnStop();
    OnProjectileHit.Raise(&GetObject());
    if (hitVFX) hitVFX->SetActive(true);
}

}  // namespace Vorlen::Presentation
