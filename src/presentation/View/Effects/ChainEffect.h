#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace Vorlen::inline Engine

namespace Vorlen::Presentation {

/// A pooled spark that leaps from target to target and flashes at each.
class ChainEffect final : public Component {
public:
    Event<Vector3> OnFlash;

    void Describe(Fields& fields) override;

    /// Does nothing without targets.
    void StartChainAnimation(float timeBetweenJumps, Vector3 startPoint, const std::vector<Vector3>& chainedUnits);
    float GetLifeTimeAfterDeath() const { return lifeTimeAfterDeath; }
    void Despawn();

private:
    void OnCreate() override;

    Routine Leap(float timeBetweenJumps, Vector3 from);
    void Flash(Vector3 point, Vector3 direction);

    Handle<ParticleSystem> flashEffect;
    Handle<ParticleSystem> projectileEffect;
    float lifeTimeAfterDeath = 2;

    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    std::vector<Vector3> chainedTargetsBuffer;
    Vector3 flashOffset{0};
};

}  // namespace Vorlen::Presentation
