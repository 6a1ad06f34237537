/*
 * Ties the inherited PlayAnimation to the events of the ResourceCounter on the same object.
 */
#include "ui/Windows/Effects/AnimationOnResourceChange.h"

#include "ui/Windows/Player/ResourceCounter.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AnimationOnResourceChange);

void AnimationOnResourceChange::Describe(Fields& fields) {
    AnimationTriggerBase::Describe(fields);
    fields.Add("playOnResourceUp", playOnResourceUp);
    fields.Add("playOnResourceDown", playOnResourceDown);
}

void AnimationOnResourceChange::OnCreate() {
    const Handle counter = GetComponent<ResourceCounter>();
    // The flags are read once, at creation, so a later change neither adds nor drops a
    // subscription. With both false, nothing is subscribed.
    if (playOnResourceUp) counter->OnResourceAmountUp.Add(this, &AnimationOnResourceChange::PlayAnimation);
    if (playOnResourceDown) counter->OnResourceAmountDown.Add(this, &AnimationOnResourceChange::PlayAnimation);
}

}  // namespace Vorlen::UI
