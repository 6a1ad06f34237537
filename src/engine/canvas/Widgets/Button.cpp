/*
 * Passes a pointer click on as `OnClick` while the button is usable.
 */
#include "engine/canvas/Widgets/Button.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

}  // namespace Vorlen::inline Engine
