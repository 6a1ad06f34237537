/*
 * Crossfades two images to show whether the dot is selected: `SetSelected` stores the goal, and
 * `OnUpdate` moves the picture towards it.
 */
#include "ui/Windows/Controls/PageIndicator.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PageIndicator);

void PageIndicator::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("button", button);
    fields.Required("selectedImage", selectedImage);
    fields.Required("normalImage", normalImage);
    fields.Add("fadeDuration", fadeDuration);
}

void PageIndicator::SetSelected(bool isSelected, bool animate) {
    selected = isSelected;
    if (!animate) Show(selected);
}

void PageIndicator::OnCreate() {
    button->OnClick.Add(this, [this] { OnClick.Raise(index); });
}

void PageIndicator::OnUpdate() {
    // With a duration of 0.25 and a frame of 0.05 s the step is 0.2, a full fade in five frames; a
    // duration of zero or less does it in one.
    const float step = fadeDuration > 0 ? static_cast<float>(Time::UnscaledDelta()) / fadeDuration : 1;
    Show(MoveTowards(selectedImage->GetColor().a, selected, step));
}

void PageIndicator::Show(float share) {
    selectedImage->SetAlpha(share);
    normalImage->SetAlpha(1 - share);
}

}  // namespace Vorlen::UI
