/*
 * Adds a group's three settings to those that the base component describes.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
}

}  // namespace Vorlen::inline Engine
