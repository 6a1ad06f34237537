#include "ui/Windows/Tooltips/Tooltip.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Tooltip);

void Tooltip::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("yOffset", yOffset);
    fields.Add("edgeMargin", edgeMargin);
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
    Layout::Rebuild(RectTransform::Of(*this));
}

void Tooltip::Show() {
    SetupTooltipPosition();
    state = TooltipState::FadingIn;
    OnFadingInStartedEvent.Raise(this);
    alphaChanger->Show();
    timeToHide.reset();
}

void Tooltip::AddOnHiddenOnceEvent(std::function<void()> action) {
    if (onHiddenAction) Log::Error("Tooltip.onHiddenAction is not null for tooltip '{0}'", GetObject().Name());
    onHiddenAction = std::move(action);
}

void Tooltip::OnUpdate() {
    if (timeToHide && Now() >= *timeToHide) {
        timeToHide.reset();
        alphaChanger->Hide();
    }
    if (state == TooltipState::FadingIn && alphaChanger->Alpha() == 1) Hide();
    if (state == TooltipState::FadingOut && alphaChanger->Alpha() == 0) {
        state = TooltipState::Hidden;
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

/// Above its control, or below it where that is the side with more room: a control near the top, as a tab under the
/// window's header, would have the tooltip over the header. It keeps `edgeMargin` from the sides of its area.
void Tooltip::SetupTooltipPosition() {
    RectTransform& rect = RectTransform::Of(*this);
    const Rect area = containerRectTransform->LocalRect();
    const Vector2 owner =
        containerRectTransform->ScreenToLocal(ownerRectTransform->ScreenRect().Center()) - area.Center();
    const Vector2 room = (area.Size() - rect.Size()) / 2.0f - Vector2(edgeMargin);
    // A tooltip wider than its area stands in the middle of it.
    const float across = std::max(room.x, 0.0f);
    const float distance = (ownerRectTransform->Height() + rect.Height()) / 2 + yOffset;
    const bool fitsAbove = owner.y + distance <= room.y;
    const bool fitsBelow = owner.y - distance >= -room.y;
    const bool above = fitsAbove && (owner.y <= 0 || !fitsBelow);
    rect.SetAnchoredPosition({Clamp(owner.x, -across, across), owner.y + (above ? distance : -distance)});
}

void Tooltip::FadeOutAfter(float seconds) {
    state = TooltipState::FadingOut;
    timeToHide = Now() + seconds;
}

void Tooltip::Vanish() {
    state = TooltipState::FadingOut;
    timeToHide.reset();
    alphaChanger->HideImmediately();
}

}  // namespace Vorlen::UI
