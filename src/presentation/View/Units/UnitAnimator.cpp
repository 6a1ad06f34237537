/*
 * Drives an animator from the events of the unit's view, with a flag for moving and triggers for
 * single animations. Runs and the ends of stuns set the flag, while stops, cover and stuns clear
 * it. Attacks, jetpack jumps and death clear it and then fire a trigger.
 */
#include "presentation/View/Units/UnitAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(UnitAnimator);

namespace {

// These names have to match the parameters of the animator that is used.
constexpr const char* IdleTrigger = "Idle";
constexpr const char* DeathTrigger = "Death";
constexpr const char* JetpackJumpTrigger = "JetpackJump";
constexpr const char* PresentationTrigger = "Presentation";
constexpr const char* MovingFlag = "Moving";
constexpr const char* CycleOffset = "CycleOffset";

}  // namespace

void UnitAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("particlesToDisableOnDeath", particlesToDisableOnDeath);
}

void UnitAnimator::OnCreate() {
    animator = GetComponent<Animator>();
    auto* unit = GetComponentInParent<UnitViewBattle>();
    if (!unit) return;
    unit->OnDeath.Add(this, &UnitAnimator::Die);
    unit->OnBaseAttack.Add(this, [this](UnitViewBattle*, const std::string& trigger) { HaltAndPlay(trigger); });
    unit->OnRun.Add(this, &UnitAnimator::Run);
    // A unit that stays put after a stun is halted again by its next OnStop.
    unit->OnUnstunned.Add(this, &UnitAnimator::Run);
    unit->OnStop.Add(this, &UnitAnimator::Halt);
    unit->OnCoverUse.Add(this, &UnitAnimator::Halt);
    unit->OnStunned.Add(this, &UnitAnimator::Halt);
    // Does not touch the moving flag, so a unit halted by an attack stays halted until OnRun or
    // OnUnstunned.
    unit->OnIdle.Add(this, [this] { animator->SetTrigger(IdleTrigger); });
    unit->OnJetpackJump.Add(this, [this] { HaltAndPlay(JetpackJumpTrigger); });
    unit->OnPresentationStarted.Add(this, [this] { animator->SetTrigger(PresentationTrigger); });
}

void UnitAnimator::Stop() {
    animator->SetEnabled(false);
}

void UnitAnimator::Run() {
    animator->SetBool(MovingFlag, true);
    // Keeps a squad from marching in step.
    animator->SetFloat(CycleOffset, Random::Value());
}

void UnitAnimator::Halt() {
    animator->SetBool(MovingFlag, false);
}

// Clears the flag without the view's knowledge. A view that still counts itself as running raises
// no new OnRun, so the legs stay still until it has recorded a stop, or a stun has ended.
void UnitAnimator::HaltAndPlay(const std::string& trigger) {
    Halt();
    animator->SetTrigger(trigger);
}

void UnitAnimator::Die() {
    for (const Handle<ParticleSystem>& particles : particlesToDisableOnDeath) particles->StopEmitting();
    HaltAndPlay(DeathTrigger);
}

}  // namespace Vorlen::Presentation
