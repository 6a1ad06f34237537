/*
 * Turns horizontal drags into rotation of the previewed unit.
 */
#include "ui/Windows/Army/PreviewDrag.h"

#include "engine/render/Screen.h"

namespace Vorlen::UI {

void PreviewDrag::Describe(Fields& fields) {
    fields.Required("unitInteraction", unitInteraction);
    fields.Add("unitRotationCoefficient", unitRotationCoefficient);
}

void PreviewDrag::Follow(Component& owner, const Handle<IUnitPreviewSlot>& slot) const {
    unitInteraction->SetButtonIsDraggable(false);
    // Holds `this` and the slot by reference, so a slot assigned later is picked up.
    unitInteraction->onEvent.Add(&owner, [this, &slot](PointerEventType type, const PointerEventData& pointer) {
        if (type != PointerEventType::Drag || !slot) return;
        // With a coefficient of 180, a drag of 192 pixels to the right on a screen 1920 wide gives
        // -18.
        slot->Rotate(unitRotationCoefficient * -pointer.delta.x / static_cast<float>(Screen::Width()));
    });
}

}  // namespace Vorlen::UI
