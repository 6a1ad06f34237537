/*
 * When created, passes buyDelay to the BuyButton on the same object and has its early press event
 * play the animation, ahead of the delayed purchase event.
 */
#include "ui/Windows/Effects/AnimationOnBuyButton.h"

#include "ui/Windows/Controls/BuyButton.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AnimationOnBuyButton);

void AnimationOnBuyButton::Describe(Fields& fields) {
    AnimationTriggerBase::Describe(fields);
    fields.Add("buyDelay", buyDelay);
}

void AnimationOnBuyButton::OnCreate() {
    const Handle buyButton = GetComponent<BuyButton>();
    buyButton->SetEventDelay(buyDelay);
    buyButton->OnEarlyButtonPress.Add(this, &AnimationOnBuyButton::PlayAnimation);
}

}  // namespace Vorlen::UI
