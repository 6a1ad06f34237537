/*
 * Moves one pooled spark through a list of points and shows a flash at each. StartChainAnimation
 * clears what the last use left behind and starts Leap, which moves the spark, calls Flash on
 * arrival, waits out the afterlife and despawns the object.
 */
#include "presentation/View/Effects/ChainEffect.h"

#include "core/Helpers/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(ChainEffect);

namespace {

void PlaceLooking(SceneObject& object, Vector3 point, Vector3 direction) {
    object.SetPosition(point);
    // A zero direction, as between two equal points, gives no heading, so the old rotation stays.
    if (direction != Vector3(0)) object.SetWorldRotation(Rotation::Look(direction));
}

}  // namespace

void ChainEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("flashEffect", flashEffect);
    fields.Required("projectileEffect", projectileEffect);
    fields.Add("lifeTimeAfterDeath", lifeTimeAfterDeath);
}

void ChainEffect::OnCreate() {
    particleSystems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    trails = GetComponentsInChildren<TrailRenderer>(Inactive::Include);
    flashOffset = flashEffect->GetObject().LocalPosition();
}

void ChainEffect::StartChainAnimation(float timeBetweenJumps, Vector3 startPoint,
                                      const std::vector<Vector3>& chainedUnits) {
    if (chainedUnits.empty()) return;
    GetObject().SetActive(true);
    for (TrailRenderer* trail : trails) trail->Clear();
    for (ParticleSystem* system : particleSystems) system->Clear();
    projectileEffect->StopEmitting();
    // Copied because Leap reads the list over many frames, when the caller's own may be gone.
    chainedTargetsBuffer = chainedUnits;
    StartRoutine(Leap(timeBetweenJumps, startPoint));
}

Routine ChainEffect::Leap(float timeBetweenJumps, Vector3 from) {
    // A flash stays where it happened while the spark moves on.
    flashEffect->GetObject().SetActive(true);
    flashEffect->GetObject().SetParent(GetObject().Parent());
    projectileEffect->Play();

    for (const Vector3& to : chainedTargetsBuffer) {
        for (float elapsed = 0; elapsed <= timeBetweenJumps;) {
            // The spark looks back to where it came from. With 0.2 seconds between jumps and 0.05
            // elapsed, it stands a quarter of the way along.
            PlaceLooking(GetObject(), Lerp(from, to, InverseLerp(0, timeBetweenJumps, elapsed)), from - to);
            elapsed += static_cast<float>(Time::Delta());
            co_await NextFrame();
        }
        Flash(to + flashOffset, from - to);
        // The next leap starts from the target itself, without the flash's offset.
        from = to;
        co_await NextFrame();
    }

    projectileEffect->StopEmitting();
    co_await WaitSeconds(lifeTimeAfterDeath);
    Despawn();
}

void ChainEffect::Flash(Vector3 point, Vector3 direction) {
    PlaceLooking(GetObject(), point, direction);
    PlaceLooking(flashEffect->GetObject(), point, direction);
    flashEffect->Play();
    OnFlash.Raise(point);
}

void ChainEffect::Despawn() {
    // Undoes the reparenting in Leap. Otherwise the flash would stay behind in the scene when the
    // spark goes to the pool.
    flashEffect->GetObject().SetParent(&GetObject());
    ObjectPool::Despawn(*this);
}

}  // namespace Vorlen::Presentation
