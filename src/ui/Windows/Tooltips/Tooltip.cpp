/*
 * Runs a tooltip through fading in, waiting, fading out and hidden. Initialize must come before
 * Show, which needs the owner and container for placement. OnUpdate advances the state by watching
 * the alpha, while OnLateUpdate keeps the panel beside its owner or drops it when the owner is no
 * longer active.
 */
#include "ui/Windows/Tooltips/Tooltip.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Tooltip);

void Tooltip::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("yOffset", yOffset);
    fields.Required("title", title);
    fields.Required("description", description);
    fields.Required("alphaChanger", alphaChanger);
    fields.Add("timeUnscaled", timeUnscaled);
    fields.Add("fadeDuration", fadeDuration);
}

void Tooltip::Initialize(RectTransform& ownerRect, RectTransform& containerRect,
                         const std::optional<std::string>& titleText, const std::string& descriptionText) {
    ownerRectTransform = &ownerRect;
    containerRectTransform = &containerRect;
    description->SetText(descriptionText);
    title->GetObject().SetActive(titleText.has_value());
    title->SetText(titleText.value_or(""));
    // The size depends on the new texts, and Show uses it for the position.
    Layout::Rebuild(RectTransform::Of(*this));
}

void Tooltip::Show() {
    SetupTooltipPosition();
    state = TooltipState::FadingIn;
    OnFadingInStartedEvent.Raise(this);
    alphaChanger->Show();
    // A timer left from an earlier showing would otherwise cut this one short.
    timeToHide.reset();
}

void Tooltip::AddOnHiddenOnceEvent(std::function<void()> action) {
    // An action still waiting at this point is logged and replaced.
    if (onHiddenAction) Log::Error("Tooltip.onHiddenAction is not null for tooltip '{0}'", GetObject().Name());
    onHiddenAction = std::move(action);
}

void Tooltip::OnUpdate() {
    if (timeToHide && Now() >= *timeToHide) {
        timeToHide.reset();
        alphaChanger->Hide();
    }
    // Hide leaves this state at once, so the countdown starts a single time and not anew each
    // frame.
    if (state == TooltipState::FadingIn && alphaChanger->Alpha() == 1) Hide();
    if (state == TooltipState::FadingOut && alphaChanger->Alpha() == 0) {
        state = TooltipState::Hidden;
        // The member is emptied before the call, so the action can register a successor.
        if (onHiddenAction) std::exchange(onHiddenAction, {})();
    }
}

void Tooltip::OnLateUpdate() {
    if (state == TooltipState::Hidden) return;
    if (ownerRectTransform && ownerRectTransform->GetObject().ActiveInHierarchy()) {
        SetupTooltipPosition();
    } else {
        Vanish();
    }
}

void Tooltip::OnDisable() {
    if (state != TooltipState::Hidden) Vanish();
}

/// Above its control wherever it fits inside its area, else below it; shifted sideways just enough to keep inside it.
void Tooltip::SetupTooltipPosition() {
    RectTransform& rect = RectTransform::Of(*this);
    const Rect area = containerRectTransform->LocalRect();
    const Vector2 room = area.Size() / 2.0f;
    const Vector2 half = rect.Size() / 2.0f;
    const Vector2 owner =
        containerRectTransform->ScreenToLocal(ownerRectTransform->ScreenRect().Center()) - area.Center();
    const float distance = ownerRectTransform->Height() / 2 + half.y + yOffset;
    const float above = owner.y + distance;
    const float y = above + half.y > room.y ? owner.y - distance : above;
    // In an 800 by 600 area, a 200 by 100 panel with its owner at x = 350 overshoots by 350 + 100
    // - 400 = 50 and moves to x = 300.
    const float excess = std::max(std::abs(owner.x) + half.x - room.x, 0.0f);
    rect.SetAnchoredPosition({owner.x - glm::sign(owner.x) * excess, y});
}

void Tooltip::FadeOutAfter(float seconds) {
    state = TooltipState::FadingOut;
    timeToHide = Now() + seconds;
}

void Tooltip::Vanish() {
    // Not yet Hidden: OnUpdate makes that step once it sees an alpha of 0, and runs the waiting
    // action there.
    state = TooltipState::FadingOut;
    timeToHide.reset();
    alphaChanger->HideImmediately();
}

}  // namespace Vorlen::UI
