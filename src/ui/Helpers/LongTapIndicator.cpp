/*
 * Moves the indicator between its states: a value update makes it visible, a hide request starts a
 * timed fade, and the frame update disables the image once the time is up. A value update during
 * hiding calls the hide off and restores full alpha.
 */
#include "ui/Helpers/LongTapIndicator.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LongTapIndicator);

void LongTapIndicator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("image", image);
    fields.Add("minSize", minSize);
    fields.Add("maxSize", maxSize);
    fields.Add("hideDuration", hideDuration);
    fields.Add("fillerMaxAlpha", fillerMaxAlpha);
    fields.Required("fillFinishImage", fillFinishImage);
}

void LongTapIndicator::UpdateValue(float valueNorm) {
    if (std::exchange(state, State::Visible) != State::Visible) {
        image->SetEnabled(true);
        fillFinishImage->Show();
        SetAlpha(1);
    }
    SetSizeNorm(valueNorm);
}

void LongTapIndicator::HideWithExpand() {
    // Checked here as well as in BeginHiding, since a repeated call would otherwise overwrite the
    // start size of the running hide.
    if (IsHidingState()) return;
    hideSizeStart = GetSizeValue();
    image->SetEnabled(true);
    SetAlpha(1);
    BeginHiding(State::HidingWithExpand);
}

void LongTapIndicator::BeginHiding(State how) {
    if (IsHidingState()) return;
    state = how;
    fillFinishImage->Hide();
    hideFinishTime = Time::Unscaled() + hideDuration;
}

void LongTapIndicator::OnUpdate() {
    if (!IsHidingState()) return;
    const float left = InverseLerp(0, hideDuration, static_cast<float>(hideFinishTime - Time::Unscaled()));
    SetAlpha(left);
    // The doubled share reaches maxSize at half time: from 150 to 200 with left at 0.75, the share
    // is 0.5 and the size 175. The last step returns to minSize, just before the image is
    // disabled.
    if (state == State::HidingWithExpand)
        SetSizeValue(left > 0 ? Lerp(hideSizeStart, maxSize, (1 - left) * 2) : minSize);
    if (left > 0) return;
    image->SetEnabled(false);
    state = State::Hidden;
}

}  // namespace Vorlen::UI
