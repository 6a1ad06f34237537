/*
 * Delays the closing of the parent window and fires an animator trigger once an unscaled timer
 * ends. Either part is skipped when its component is not found.
 */
#include "ui/Windows/Elements/AnimationTriggerBase.h"

#include "core/Timers/Timers.h"
#include "engine/animation/Animator.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AnimationTriggerBase);

void AnimationTriggerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("triggerToFire", triggerToFire);
    fields.Add("startDelay", startDelay);
    fields.Add("closeWindowDelay", closeWindowDelay);
}

void AnimationTriggerBase::PlayAnimation() {
    // Set at once, not when the timer ends, and passed without startDelay added to it.
    if (auto* window = GetComponentInParent<BaseWindow>()) window->SetOneTimeCloseDelay(closeWindowDelay);
    Timers::Instance().WaitUnscaled(startDelay).Done(this, [this] {
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger(triggerToFire);
    });
}

}  // namespace Vorlen::UI
