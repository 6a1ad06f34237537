/*
 * Switches a grip between its idle and highlighted looks, which are two objects shown one at a
 * time, or neither once the gizmos are hidden.
 */
#include "meta/FortManager/FortObjectHandle.h"

namespace Vorlen::Meta {

void FortObjectHandle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("graphics", graphics);
    fields.Required("graphicsSwitcherIdle", graphicsSwitcherIdle);
    fields.Required("graphicsSwitcherSelected", graphicsSwitcherSelected);
    fields.Required("movablePivot", movablePivot);
}

void FortObjectHandle::SetGraphics(bool highlighted) {
    graphicsSwitcherIdle->SetActive(!highlighted);
    graphicsSwitcherSelected->SetActive(highlighted);
}

void FortObjectHandle::HideGizmos() {
    graphicsSwitcherIdle->SetActive(false);
    graphicsSwitcherSelected->SetActive(false);
}

void FortObjectHandle::SetEnabled(bool enable) {
    // The late update straightens the graphics only while the grip runs, so a turn picked up while
    // it was off is cleared here.
    graphics->SetWorldRotation({});
    GetObject().SetActive(enable);
}

}  // namespace Vorlen::Meta
