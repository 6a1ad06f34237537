/*
 * Keeps the flag and the checkmark in step: a tap or SetIsOn raises the event only when the value
 * changes, while creation applies the stored flag without raising it.
 */
#include "engine/canvas/Widgets/Toggle.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("isOn", isOn);
    fields.Add("checkmark", checkmark);
}

void Toggle::SetIsOn(bool on) {
    if (isOn == on) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace Vorlen::inline Engine
