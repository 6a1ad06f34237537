/*
 * Decides whether a control can be used and changes the painter to show its state. Being unusable
 * takes precedence over being pressed.
 */
#include "engine/canvas/Widgets/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

void Selectable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("interactable", interactable);
    fields.Add("pressedTint", pressedTint);
    fields.Add("pressedScale", pressedScale);
    fields.Add("disabledTint", disabledTint);
    fields.Add("disabledGray", disabledGray);
}

// The walk starts at the control's own object, and one enabled group that forbids use is enough.
// Disabled groups have no say.
bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return interactable;
}

void Selectable::Apply(Painter& painter) const {
    if (!IsInteractable()) {
        painter.tint = painter.tint * disabledTint;
        painter.style.gray = std::max(painter.style.gray, disabledGray);
    } else if (pressed) {
        Matrix4 aboutCenter(pressedScale);
        // Scales about the centre instead of the origin: with a centre of 50 and a scale of 0.9
        // the shift is 5, and 50 * 0.9 + 5 is 50 again.
        aboutCenter[3] = Vector4(RectTransform::Of(*this).LocalRect().Center() * (1 - pressedScale), 0, 1);
        painter.toScreen *= aboutCenter;
        painter.tint = painter.tint * pressedTint;
    }
}

}  // namespace Vorlen::inline Engine
