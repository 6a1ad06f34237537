/*
 * Shows a price and decides whether the player can pay it. Init fills in the price and follows the
 * player's amount of that resource; each change runs UpdateState, which sets the lock and the
 * background. Press then reads the lock: a locked button only reports the press, an unlocked one
 * raises the early event and then the purchase, at once or after a delay.
 */
#include "ui/Windows/Controls/BuyButton.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/Resource.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BuyButton);

void BuyButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("button", button);
    fields.Add("buttonBgImage", buttonBgImage);
    fields.Add("buttonBgActive", buttonBgActive);
    fields.Add("buttonBgInactive", buttonBgInactive);
    fields.Required("resourceIconImage", resourceIconImage);
    fields.Add("resourceIconBG", resourceIconBG);
    fields.Required("resourceAmountText", resourceAmountText);
}

void BuyButton::Init(const LinkToResource& linkToResource, int64_t amount, bool constraintSatisfied) {
    resourceAmount = amount;
    externalConstraintSatisfied = constraintSatisfied;
    // Ends the subscription from an earlier Init. It comes before the return for a missing price,
    // or the old resource would go on changing the state.
    playerResource.Cancel();

    const bool hasPrice = amount > 0;
    if (resourceIconBG) resourceIconBG->GetObject().SetActive(hasPrice);
    resourceAmountText->GetObject().SetActive(hasPrice);
    resourceIconImage->GetObject().SetActive(hasPrice);
    // With an amount of 0 the test is 0 >= 0, so only the external constraint decides.
    if (!hasPrice) return UpdateState(0);

    resourceAmountText->SetText(NumbersUtil::FormatGrouped(amount));
    const auto resource = Services::BundlesManager().GetByLink<Resource>(linkToResource);
    resourceIconImage->SetSprite(resource ? resource->resourceIcon : nullptr);
    IStatefulEvent<uint32_t>& owned = Services::ProfileManager().GetResource(linkToResource);
    playerResource = owned.OnValueChanged.Add(this, &BuyButton::UpdateState);
    // Sets the state from the current amount at once, without waiting for a first change.
    UpdateState(owned.Value());
}

void BuyButton::UpdateState(uint32_t owned) {
    if (!buttonBgImage)
        return Log::Error("Trying to update state on destroyed BuyButton object or not assigned buttonBgImage!");
    // For a price of 500, owning 499 locks the button and 500 unlocks it, provided the external
    // constraint holds as well.
    isUnlocked = owned >= resourceAmount && externalConstraintSatisfied;
    buttonBgImage->SetSprite(isUnlocked ? buttonBgActive : buttonBgInactive);
}

void BuyButton::Press() {
    // The lock doesn't make the button unresponsive, so listeners can react to a press that can't
    // buy.
    if (!isUnlocked) return OnLockedButtonPress.Raise();
    OnEarlyButtonPress.Raise();
    if (!eventDelay) return OnBuy.Raise();

    // Disabled during the delay, so a second press can't start another purchase before the first
    // is raised.
    button->SetInteractable(false);
    Timers::Instance().WaitUnscaled(*eventDelay).Done(this, [this] {
        button->SetInteractable(true);
        OnBuy.Raise();
    });
}

}  // namespace Vorlen::UI
