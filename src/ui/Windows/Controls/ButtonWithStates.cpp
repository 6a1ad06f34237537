/*
 * Keeps a button and two sets of objects in step, and passes its clicks on through an event of its
 * own.
 */
#include "ui/Windows/Controls/ButtonWithStates.h"

#include "ui/Helpers/SetAllActive.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ButtonWithStates);

void ButtonWithStates::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", button);
    fields.Add("elementsForDisabledState", elementsForDisabledState);
    fields.Add("elementsForEnabledState", elementsForEnabledState);
}

void ButtonWithStates::SetState(bool usable) {
    button->SetInteractable(usable);
    // The sets get opposite values, so only one is shown after a call.
    SetAllActive(elementsForDisabledState, !usable);
    SetAllActive(elementsForEnabledState, usable);
}

void ButtonWithStates::OnCreate() {
    // Listeners use the component's event and don't need the inner button.
    button->OnClick.Add(this, [this] { OnClick.Raise(); });
}

}  // namespace Vorlen::UI
