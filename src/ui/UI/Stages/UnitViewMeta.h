#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class Animator;
class ParticleSystem;
}  // namespace Vorlen::inline Engine

namespace Vorlen::UI {

/// How a unit's model stands and shows off on a stage.
class UnitViewMeta final : public Component {
public:
    void Describe(Fields& fields) override;

    float ScaleOnStagePersonal() const { return scaleOnStagePersonal; }
    float ScaleOnStageTeam() const { return scaleOnStageTeam; }
    /// In degrees about the up axis.
    float DefaultRotationOnStage() const { return defaultRotationOnStage; }

    void PlayPresentation();
    void PlayDeployParticles();

private:
    void OnCreate() override;

    float scaleOnStagePersonal = 1;
    float scaleOnStageTeam = 1;
    float defaultRotationOnStage = 0;
    Handle<ParticleSystem> deployParticles;

    Handle<Animator> animator;
};

}  // namespace Vorlen::UI
