/*
 * Moves, ages and emits particles once a frame, and turns each into a speck for a camera or a
 * canvas. `Begin` only arms the system; `OnLateUpdate` counts down the delay, asks `TakeDue` how
 * many particles the step owes and has `Emit` create them. `AddTo` and `Draw` differ in the space
 * and axes they choose, and share `DrawParticles`.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(ParticleSystem);

namespace {

float Between(Vector2 range) {
    return Random::Range(range.x, range.y);
}

/// Evenly spread over the cone around z.
Vector3 DirectionWithin(float degrees) {
    // Equal steps along the axis cut equal areas from a sphere, so drawing the cosine evenly does
    // not crowd the middle of the cone. At 180 degrees it runs from -1 to 1, the whole sphere.
    const float along = Random::Range(CosDegrees(degrees), 1.0f);
    const float around = Random::Range(0.0f, 2 * Pi);
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return {aside * std::cos(around), aside * std::sin(around), along};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::StopEmitting() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Stop() {
    StopEmitting();
    Clear();
}

void ParticleSystem::Draw(DrawList& list, const Matrix4& localToScreen, std::optional<Rect> clip, float alpha) const {
    // Particles in world space are first brought back into the object, since `localToScreen`
    // starts from there.
    Matrix4 place = worldSpace ? localToScreen * glm::inverse(GetObject().LocalToWorld()) : localToScreen;
    // Clears the z that the matrix gives out, because an overlay's vertices lie at z 0.
    for (int column = 0; column < 4; ++column) place[column].z = 0;
    DrawStyle style = SpeckStyle(additive);
    style.clip = clip;
    DrawParticles(list, style, place, glm::length(Vector2(localToScreen[0])), Axis::Right, Axis::Up, alpha);
}

void ParticleSystem::AddTo(View& view) {
    if (particles.empty() || hiddenFromCameras) return;
    const Matrix4 model = GetObject().LocalToWorld();
    // World-space particles are already in place, so they get the identity; their size still
    // follows the object's scale along x.
    DrawParticles(view.Effects(additive), SpeckStyle(additive), worldSpace ? Matrix4(1) : model, glm::length(model[0]),
                  flat ? Axis::Right : view.right, flat ? Axis::Forward : view.up, 1);
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("looping", looping);
    fields.Add("playOnActivation", playOnActivation);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("worldSpace", worldSpace);
    fields.Add("emissionEnabled", emissionEnabled);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("area", area);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("spin", spin);
    fields.Add("speck", speck);
    fields.Add("additive", additive);
    fields.Add("flat", flat);
    fields.Add("stretch", stretch);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("color", color);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnActivation) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

// Emitting waits for this pass, so that an effect can be activated, placed and played in any order.
void ParticleSystem::OnLateUpdate() {
    const auto seconds = float(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // With a drag of 0.5, a step of 0.1 seconds keeps 0.95 of the velocity. The floor at 0 stops a
    // long step from turning particles back.
    const float kept = std::max(1 - drag * seconds, 0.0f);
    // A vector times a quaternion turns the opposite way, which brings the world's down into the
    // object's space.
    const Vector3 down = worldSpace || particles.empty() ? -Axis::Up : -Axis::Up * GetObject().WorldRotation();
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // The dead go before new ones are emitted, which frees their places under `maxParticles`.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    delayLeft = std::max(delayLeft - seconds, 0.0f);
    if (delayLeft > 0) return;
    // Taken even while emission is off, so that the round runs on and no backlog bursts out when
    // it is turned on again.
    const int due = TakeDue(seconds);
    // What does not fit under `maxParticles` is dropped, not put off. A count of 0 or less emits
    // nothing.
    if (emissionEnabled && due > 0) Emit(std::min(due, maxParticles - int(particles.size())));
}

void ParticleSystem::Begin() {
    emitting = burstDue = true;
    delayLeft = delay;
    time = owed = 0;
}

int ParticleSystem::TakeDue(float seconds) {
    // Without looping, only the part of the step inside the duration counts: at time 0.9 of 1, a
    // step of 0.25 seconds earns 0.1 seconds of particles.
    owed += rate * (looping ? seconds : std::min(seconds, duration - time));
    const int steady = FloorToInt(owed);
    // The fraction waits for the next step, so low rates still add up: at 10 a second, 0.25
    // seconds owe 2.5, which gives 2 now and carries 0.5.
    owed -= steady;
    const int due = steady + (std::exchange(burstDue, false) ? burst : 0);

    time += seconds;
    if (time >= duration) {
        time = Repeat(time, duration);
        // A looping system arms the next round's burst; any other stops emitting here, while its
        // living particles go on.
        emitting = burstDue = looping;
    }
    return due;
}

void ParticleSystem::Emit(int count) {
    // In world space the object's place is applied once, at birth, so particles do not follow it
    // afterwards. Otherwise they stay in its space and it is applied on drawing.
    const Matrix4 place = worldSpace ? GetObject().LocalToWorld() : Matrix4(1);
    const Quaternion aim = Rotation::Look(direction);
    for (int index = 0; index < count; ++index) {
        particles.push_back({
            .position = Vector3(place * Vector4(Random::InsideUnitSphere() * area, 1)),
            .velocity = glm::mat3(place) * (aim * DirectionWithin(spread) * Between(speed)),
            .size = Between(size),
            .angle = spin == 0 ? 0 : Random::Range(0.0f, 2 * Pi),
            .spin = Random::Range(-spin, spin) * DegreesToRadians,
            .lifetime = Between(lifetime),
        });
    }
}

void ParticleSystem::DrawParticles(DrawList& list, const DrawStyle& style, const Matrix4& place, float scale,
                                   Vector3 right, Vector3 up, float alpha) const {
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float radius = particle.size * scale / 2 * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
        const Vector3 flight = glm::mat3(place) * particle.velocity * stretch;
        // The part of the flight that shows in the plane of the speck. A streak sets the
        // direction; without one, the particle's own angle does.
        const Vector2 streak(glm::dot(flight, right), glm::dot(flight, up));
        const float length = glm::length(streak);
        const Vector2 along =
            length > 0 ? streak / length : Vector2(std::cos(particle.angle), std::sin(particle.angle));
        const Color tint = color.Evaluate(life);
        // The streak lengthens the speck only along its flight. A radius of 2 and a streak of (3,
        // 4) give the direction (0.6, 0.8), a half length of 2 + 5 / 2 = 4.5 and a half width of
        // 2.
        AddSpeck(list, style, speck, Vector3(place * Vector4(particle.position, 1)),
                 (right * along.x + up * along.y) * (radius + length / 2), (up * along.x - right * along.y) * radius,
                 tint.WithAlpha(tint.a * alpha));
    }
}

}  // namespace Vorlen::inline Engine
