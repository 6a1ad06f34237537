#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class Animator;
class ParticleSystem;
}  // namespace Vorlen::inline Engine

namespace Vorlen::Presentation {

/// Turns the events of a unit's view into the parameters of the animator on the same object.
class UnitAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the animator off.
    void Stop();

private:
    void OnCreate() override;

    void Run();
    void Halt();
    void HaltAndPlay(const std::string& trigger);
    void Die();

    std::vector<Handle<ParticleSystem>> particlesToDisableOnDeath;

    Handle<Animator> animator;
};

}  // namespace Vorlen::Presentation
