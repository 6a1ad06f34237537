/*
 * Keeps a number within a range and shows it as a fill and a handle position. Touches and
 * `SetValue` end in `SetValueWithoutNotify`, which alone cleans the number and moves the parts.
 */
#include "engine/canvas/Widgets/Slider.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("value", value);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
    fields.Add("wholeNumbers", wholeNumbers);
    fields.Add("fill", fill);
    fields.Add("handle", handle);
}

void Slider::OnCreate() {
    // Brings the described value into range and places the parts without raising an event.
    SetValueWithoutNotify(value);
    // Only enabled components hear of touches.
    if (!handle) SetEnabled(false);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping: with whole numbers, going from 2 to 2.2 raises
    // nothing.
    if (value != before) OnValueChanged.Raise(float{value});
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes before clamping, so a range ending at 2.5 turns 2.7 into 3 and then 2.5.
    value = std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const float share = NormalizedValue();
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    if (!handle || !IsInteractable()) return;
    const RectTransform& track = RectTransform::Of(*handle->GetObject().Parent());
    const Rect rect = track.LocalRect();
    // On a track 200 wide with a range of 0 to 10, a touch 50 from the left gives 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.Max().x, track.ScreenToLocal(pointer.position).x)));
}

}  // namespace Vorlen::inline Engine
