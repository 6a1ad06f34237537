/*
 * Takes particle effects from a pool and sends them back on a timer. Start plays the system and
 * times the return by its duration, while ShowFor only sets the timer. An effect from Spawn alone
 * stays out until something calls Init, ReturnAfter or Stop.
 */
#include "presentation/View/Effects/ParticleSystemEffect.h"

#include "core/Helpers/ObjectPool.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(ParticleSystemEffect);

ParticleSystemEffect* ParticleSystemEffect::Spawn(const Original& original, Vector3 position, Quaternion rotation,
                                                  SceneObject* parent) {
    return original ? ObjectPool::Spawn(*original, position, rotation, parent) : nullptr;
}

ParticleSystemEffect* ParticleSystemEffect::Start(const Original& original, Vector3 position, Quaternion rotation) {
    ParticleSystemEffect* effect = Spawn(original, position, rotation);
    if (effect) effect->Init();
    return effect;
}

void ParticleSystemEffect::ShowFor(float seconds, const Original& original, Vector3 position, Quaternion rotation) {
    if (ParticleSystemEffect* effect = Spawn(original, position, rotation)) effect->ReturnAfter(seconds);
}

void ParticleSystemEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("particleSystem", particleSystem);
}

void ParticleSystemEffect::Init() {
    particleSystem->Play();
    // A system with a duration of 2 goes back 2 seconds after Play, even if particles are still in
    // sight.
    ReturnAfter(particleSystem->Duration());
}

void ParticleSystemEffect::ReturnAfter(float seconds) {
    pendingReturn = StartRoutine(StopLater(seconds));
}

// Leaves the pending return running, so the object still goes back at its set time.
void ParticleSystemEffect::StopEmmision() {
    particleSystem->StopEmitting();
}

void ParticleSystemEffect::Stop() {
    particleSystem->Stop();
    ObjectPool::Despawn(*this);
}

// The pool deactivates what it takes back. That ends this routine, so an early return leaves no second one behind.
Routine ParticleSystemEffect::StopLater(float seconds) {
    co_await WaitSeconds(seconds);
    Stop();
}

}  // namespace Vorlen::Presentation
