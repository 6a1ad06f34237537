/*
 * Turns a building by dragging around its pivot on the screen. Suggest shows whole degrees but
 * keeps the fraction for the next drag step.
 */
#include "meta/FortManager/FortObjectRotator.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectRotator);

void FortObjectRotator::SetRotation(int32_t degrees) {
    confirmedRotation = degrees;
    Suggest(static_cast<float>(degrees));
}

bool FortObjectRotator::DragTryStart(Vector2) {
    SetGraphics(true);
    OnRotateStart.Raise();
    return true;
}

void FortObjectRotator::DragHandle(Vector2 from, Vector2 to) {
    const Vector2 pivot = Services::CameraController().WorldToScreenPoint(movablePivot->Position());
    // Bearings run clockwise from straight up, so a drag from above the pivot to its right adds
    // 90. Crossing from 179 to -179 adds -358, the same turn as 2.
    const auto bearing = [pivot](Vector2 point) { return Atan2Degrees(point.x - pivot.x, point.y - pivot.y); };
    Suggest(suggestedFloatRotation + (bearing(to) - bearing(from)));
}

void FortObjectRotator::DragFinish() {
    OnRotateFinish.Raise();
    SetGraphics(false);
}

void FortObjectRotator::Suggest(float degrees) {
    suggestedFloatRotation = degrees;
    movablePivot->SetWorldRotation(Rotation::Yaw(static_cast<float>(RoundToInt(degrees))));
    OnRotate.Raise();
}

}  // namespace Vorlen::Meta
