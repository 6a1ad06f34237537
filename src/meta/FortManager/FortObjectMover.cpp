/*
 * Turns screen drags into ground positions for a building. Suggest moves the pivot and tells the
 * listeners, while the confirmed position changes in SetPosition and ConfirmPosition alone, so a
 * drag can still be reverted.
 */
#include "meta/FortManager/FortObjectMover.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(FortObjectMover);

void FortObjectMover::SetPosition(Vector3Cm position) {
    confirmedPosition = position;
    Suggest(position.ToVector3());
}

void FortObjectMover::SetCenterTo(Vector2 screenPosition) {
    Suggest(Services::CameraController().ScreenToGroundPosition(screenPosition));
}

bool FortObjectMover::DragTryStart(Vector2) {
    SetGraphics(true);
    OnMoveStart.Raise();
    return true;
}

void FortObjectMover::DragHandle(Vector2 from, Vector2 to) {
    Suggest(suggestedFloatPosition + Services::CameraController().ScreenToGroundOffset(from, to));
}

void FortObjectMover::DragFinish() {
    OnMoveFinish.Raise();
    SetGraphics(false);
}

void FortObjectMover::PointerUp() {
    FortObjectHandle::PointerUp();
    OnClick.Raise();
}

void FortObjectMover::Suggest(Vector3 position) {
    // Kept unrounded so that slow drags add up: three of 0.4 cm make 1.2 cm and move the pivot by
    // 1.
    suggestedFloatPosition = position;
    movablePivot->SetPosition(Vector3Cm::RoundToCm(position).ToVector3());
    OnMove.Raise();
}

}  // namespace Vorlen::Meta
