#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Speck.h"

namespace Vorlen::inline Engine {

/// Emits specks for its duration, once or over and over. Deactivating its object removes them.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;  ///< In the world, or in the object when the system does not use `worldSpace`.
        Vector3 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    // These four act on the active systems below this one too.

    /// Emits from the beginning; living particles live on.
    void Play();
    void StopEmitting();
    void Clear();
    /// Stops emitting and clears.
    void Stop();

    /// True while it emits or has particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    float Duration() const { return duration; }
    bool PlaysOnActivation() const { return playOnActivation; }
    /// In particles a second.
    float Rate() const { return rate; }
    void SetRate(float perSecond) { rate = perSecond; }
    /// While off, the system runs on but adds no particle.
    bool IsEmissionEnabled() const { return emissionEnabled; }
    void SetEmissionEnabled(bool enable) { emissionEnabled = enable; }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Hides the system from cameras, for a canvas that calls `Draw` instead.
    void HideFromCameras() { hiddenFromCameras = true; }
    /// Draws with the object's x and y mapped to pixels by `localToScreen`.
    void Draw(DrawList& list, const Matrix4& localToScreen, std::optional<Rect> clip, float alpha) const;

    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    int TakeDue(float seconds);
    void Emit(int count);
    void DrawParticles(DrawList& list, const DrawStyle& style, const Matrix4& place, float scale, Vector3 right,
                       Vector3 up, float alpha) const;

    float delay = 0;  ///< Seconds before the duration begins.
    float duration = 1;
    bool looping = false;
    bool playOnActivation = true;
    bool unscaledTime = false;
    bool worldSpace = false;

    bool emissionEnabled = true;
    float rate = 0;
    int burst = 0;  ///< At the start of each round.
    int maxParticles = 200;
    Vector3 area;  ///< The radii of the ellipsoid that particles start in.
    Vector3 direction = Axis::Up;
    float spread = 0;  ///< Degrees off the direction; 180 is every way.

    // Each particle draws a value between the two.
    Vector2 lifetime{1};
    Vector2 speed{0};
    Vector2 size{1};

    float gravity = 0;  ///< Metres a second squared; a negative one lifts.
    float drag = 0;     ///< The share of its speed that a particle loses in a second.
    float spin = 0;     ///< The most degrees a second, either way.

    Speck speck = Speck::Glow;
    bool additive = false;
    bool flat = false;  ///< Lies on the ground in place of facing the camera.
    float stretch = 0;  ///< Seconds of its flight that a particle is drawn out over.
    Curve sizeOverLife;
    Gradient color;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    bool hiddenFromCameras = false;
    float delayLeft = 0;
    float time = 0;
    float owed = 0;
};

}  // namespace Vorlen::inline Engine
