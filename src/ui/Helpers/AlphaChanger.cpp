/*
 * Runs a fade by storing its direction and finish time and working out the group's alpha from the
 * time left. Starting a fade switches interaction off at once, and the update that ends it
 * switches interaction on again if the group is then shown.
 */
#include "ui/Helpers/AlphaChanger.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AlphaChanger);

void AlphaChanger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("TimeUnscaled", timeUnscaled);
    fields.Add("ShowHideDuration", showHideDuration);
    fields.Add("HideOnStart", hideOnStart);
}

void AlphaChanger::OnCreate() {
    if (hideOnStart) HideImmediately();
}

void AlphaChanger::ShowImmediately() {
    showing = true;
    showHideFinishTime = GetCurrentTime();
    SetInteraction(false);
}

void AlphaChanger::HideImmediately() {
    showing = false;
    Group().SetAlpha(0);
    SetInteraction(false);
}

void AlphaChanger::FadeTo(bool shown) {
    if (std::exchange(showing, shown) == shown) return;
    // Turning back takes as long as the part already done.
    const double now = GetCurrentTime();
    // With a duration of 0.5, turning back 0.2 into a full fade leaves 0.3, so the new fade gets
    // 0.2. When showing, it goes on from alpha 0.4 without a jump.
    showHideFinishTime = now + showHideDuration - std::max(showHideFinishTime.value_or(now) - now, 0.0);
    SetInteraction(false);
}

void AlphaChanger::OnUpdate() {
    if (!showHideFinishTime) return;
    const float left = InverseLerp(0, showHideDuration, static_cast<float>(*showHideFinishTime - GetCurrentTime()));
    Group().SetAlpha(showing ? 1 - left : left);
    if (left > 0) return;
    showHideFinishTime.reset();
    SetInteraction(showing);
}

void AlphaChanger::SetInteraction(bool enable) {
    Group().SetInteractable(enable);
    Group().SetBlocksRaycasts(enable);
}

}  // namespace Vorlen::UI
