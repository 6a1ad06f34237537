/*
 * Runs a panel that fades in with an offer and fades out when it is confirmed or closed. One
 * routine handle serves both directions, and a request that arrives while it runs is dropped, not
 * queued. The panel takes input only between the two animations.
 */
#include "ui/Windows/Shop/ShopLotConfirmation.h"

#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ShopLotConfirmation);

void ShopLotConfirmation::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("lotView", lotView);
    fields.Add("closeButtons", closeButtons);
    fields.Add("animationDuration", animationDuration);
    fields.Required("showCurve", showCurve);
    fields.Required("hideCurve", hideCurve);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("animatedTransform", animatedTransform);
}

void ShopLotConfirmation::Show(const LinkToShopLot& lot) {
    if (animating.IsRunning()) return;
    // The object is activated before the routine starts, so `IsShown` is already true during the
    // fade.
    GetObject().SetActive(true);
    lotView->SetUp(lot);
    animating = StartRoutine(Appear());
}

void ShopLotConfirmation::Hide() {
    // A panel that is inactive, or whose parent is, has nothing to fade out.
    if (!animating.IsRunning() && GetObject().ActiveInHierarchy()) animating = StartRoutine(Disappear());
}

void ShopLotConfirmation::OnCreate() {
    lotView->OnBuyClick.Add(this, &ShopLotConfirmation::Confirm);
    for (const auto& button : closeButtons) button->OnClick.Add(this, &ShopLotConfirmation::Hide);
}

void ShopLotConfirmation::Confirm(const LinkToShopLot& lot) {
    OnBuyClick.Raise(lot);
    Hide();
}

Routine ShopLotConfirmation::Appear() {
    canvasGroup->SetInteractable(false);
    co_await Tween(animationDuration, [this](float time) {
        canvasGroup->SetAlpha(showCurve.Evaluate(time));
        // One curve drives both alpha and scale: at a value of 0.5 the panel is half transparent
        // and half its size.
        animatedTransform->SetLocalScale(Vector3(showCurve.Evaluate(time)));
    });
    canvasGroup->SetInteractable(true);
}

Routine ShopLotConfirmation::Disappear() {
    canvasGroup->SetInteractable(false);
    co_await Tween(animationDuration, [this](float time) { canvasGroup->SetAlpha(hideCurve.Evaluate(time)); });
    // Comes last, because the fade must be over before the object goes; until then `IsShown` stays
    // true.
    GetObject().SetActive(false);
}

}  // namespace Vorlen::UI
