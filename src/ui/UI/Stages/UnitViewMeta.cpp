/*
 * Starts a unit model's presentation animation and deploy particles on request, and keeps its
 * stage scales and rotation as fields. OnCreate finds the animator among the children, and without
 * one PlayPresentation only applies the material.
 */
#include "ui/UI/Stages/UnitViewMeta.h"

#include "core/Timers/Timers.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "meta/Art/PickMaterialByFaction.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitViewMeta);

void UnitViewMeta::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("scaleOnStagePersonal", scaleOnStagePersonal);
    fields.Add("scaleOnStageTeam", scaleOnStageTeam);
    fields.Add("defaultRotationOnStage", defaultRotationOnStage);
    fields.Add("deployParticles", deployParticles);
}

void UnitViewMeta::OnCreate() {
    animator = GetComponentInChildren<Animator>();
}

void UnitViewMeta::PlayPresentation() {
    Meta::PickMaterialByFactionHelper::Apply(GetObject(), Factions::Left);
    if (animator) animator->SetTrigger("Presentation");
}

void UnitViewMeta::PlayDeployParticles() {
    if (!deployParticles) return;
    if (!deployParticles->PlaysOnActivation()) {
        return Log::Error("Deploy particles that don't play on activation are not supported: {0}", GetObject().Name());
    }
    // Activation is what starts these particles, so switching the object off now and on a frame
    // later plays them again even if it was already active.
    deployParticles->GetObject().SetActive(false);
    Timers::Instance().WaitOneFrame().Done(this, [this] { deployParticles->GetObject().SetActive(true); });
}

}  // namespace Vorlen::UI
