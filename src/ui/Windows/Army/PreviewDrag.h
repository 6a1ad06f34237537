#pragma once

#include "core/Interfaces/IUnitPreviewSlot.h"
#include "ui/Helpers/ButtonDraggable.h"

namespace Vorlen::UI {

/// The part of a screen that turns the model on the stage when it is dragged over.
struct PreviewDrag {
    Handle<ButtonDraggable> unitInteraction;
    float unitRotationCoefficient = 1;  ///< Degrees for a drag across the whole screen.

    void Describe(Fields& fields);
    /// Once. `slot` is a member of the owner, and may be empty at any time.
    void Follow(Component& owner, const Handle<IUnitPreviewSlot>& slot) const;
};

}  // namespace Vorlen::UI
