/*
 * Runs a panel's show and hide as one routine that drives alpha and scale together from a curve.
 * Both directions go through Start, which sets isShown, the flag that the later steps read to
 * choose curve, end state and event. Finish is the common end of an animated and an immediate
 * change.
 */
#include "ui/Windows/Effects/PanelPopUpAnimation.h"

#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PanelPopUpAnimation);

void PanelPopUpAnimation::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("closeButtons", closeButtons);
    fields.Add("animationDuration", animationDuration);
    fields.Required("showCurve", showCurve);
    fields.Required("hideCurve", hideCurve);
    fields.Required("canvasGroup", canvasGroup);
}

void PanelPopUpAnimation::OnCreate() {
    for (const auto& button : closeButtons) button->OnClick.Add(this, &PanelPopUpAnimation::Hide);
}

IPromise<> PanelPopUpAnimation::Start(bool show) {
    isShown = show;
    animating.Stop();
    // Activation comes before the check below, so a panel that was itself inactive can still
    // animate. Only an inactive parent leads to the immediate Finish.
    if (show) GetObject().SetActive(true);
    canvasGroup->SetBlocksRaycasts(show);

    const auto finished = Deferred<>::GetFromPool();
    if (GetObject().ActiveInHierarchy()) {
        animating = StartRoutine(Animate(finished));
    } else {
        Finish(finished);
    }
    return finished;
}

Routine PanelPopUpAnimation::Animate(Deferred<> finished) {
    co_await Tween(animationDuration, [this](float time) { Apply((isShown ? showCurve : hideCurve).Evaluate(time)); });
    Finish(finished);
}

void PanelPopUpAnimation::Apply(float share) {
    canvasGroup->SetAlpha(share);
    GetObject().SetLocalScale(Vector3(share));
}

void PanelPopUpAnimation::Finish(const Deferred<>& finished) {
    // The event is picked before Resolve, since a callback of the promise may call Show or Hide
    // and flip isShown.
    const Event<>& event = isShown ? OnShown : OnHidden;
    // The bool becomes exactly 1 or 0, whatever the curve gave last.
    Apply(isShown);
    finished.Resolve();
    event.Raise();
}

}  // namespace Vorlen::UI
