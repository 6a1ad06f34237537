#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class ParticleSystem;
}

namespace Vorlen::Presentation {

/// A pooled particle effect, which finds its own way back to the pool.
class ParticleSystemEffect final : public Component {
public:
    /// The root of an effect's template. Spawning from an empty one does nothing and answers with null.
    using Original = Handle<ParticleSystemEffect>;

    static ParticleSystemEffect* Spawn(const Original& original, Vector3 position, Quaternion rotation = {},
                                       SceneObject* parent = nullptr);
    /// Spawns an effect and calls `Init`.
    static ParticleSystemEffect* Start(const Original& original, Vector3 position, Quaternion rotation = {});
    /// Spawns an effect that plays by itself, for that much game time.
    static void ShowFor(float seconds, const Original& original, Vector3 position, Quaternion rotation = {});

    void Describe(Fields& fields) override;

    /// Plays, and returns to the pool after the system's duration.
    void Init();
    void ReturnAfter(float seconds);
    void StopEmmision();
    /// Returns to the pool at once.
    void Stop();

    /// Runs until this use of the effect ends, so it tells a holder whether the effect is still theirs.
    RoutineHandle PendingReturn() const { return pendingReturn; }

private:
    Routine StopLater(float seconds);

    Handle<ParticleSystem> particleSystem;
    RoutineHandle pendingReturn;
};

}  // namespace Vorlen::Presentation
