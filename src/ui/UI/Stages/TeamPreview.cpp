/*
 * Runs the stage on which the team stands, moving its camera between a default point and the focus
 * point of a slot. Focusing first hides the other slots, then either places the camera at once or
 * moves it over time, and the returned promise tells when it has arrived. Resetting brings all
 * slots back and returns the camera to the default point. Slot numbers from outside are checked
 * against the list before use.
 */
#include "ui/UI/Stages/TeamPreview.h"

#include "core/Timers/Timers.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "ui/UI/Stages/Nlerp.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TeamPreview);

void TeamPreview::Describe(Fields& fields) {
    StageBase::Describe(fields);
    fields.Required("gorlassSlot", gorlassSlot);
    fields.Required("unitsSlots", unitsSlots);
    fields.Required("camDefaultPoint", camDefaultPoint);
    fields.Add("cameraTransitionDuration", cameraTransitionDuration);
    fields.Required("cameraSlotFocusPositionTween", cameraSlotFocusPositionTween);
    fields.Required("cameraSlotFocusRotationTween", cameraSlotFocusRotationTween);
    fields.Required("cameraDefaultFocusPositionTween", cameraDefaultFocusPositionTween);
    fields.Required("cameraDefaultFocusRotationTween", cameraDefaultFocusRotationTween);
}

Vector2 TeamPreview::GetScreenButtonPosition(int32_t slotId) {
    // A bad slot number gives the middle of the screen, so the caller still has a point to use: on
    // a screen of 1920 by 1080 that is (960, 540).
    if (!CheckSlotId(slotId)) return Vector2(Screen::Width(), Screen::Height()) * 0.5f;
    return WorldToScreenPoint(unitsSlots[slotId]->GetButtonMarker()->Position());
}

Vector2 TeamPreview::GetScreenButtonPositionGorlass() {
    return WorldToScreenPoint(gorlassSlot->GetButtonMarker()->Position());
}

IUnitPreviewSlot* TeamPreview::GetUnitSlot(int32_t slotIndex) {
    if (HasSlot(slotIndex)) return unitsSlots[slotIndex].Get();
    Log::Error("Slot index {0} is out of bounds", slotIndex);
    return nullptr;
}

void TeamPreview::SetSlotState(int32_t slotId, bool isLocked, const UnitState& unitState) {
    if (CheckSlotId(slotId)) unitsSlots[slotId]->SetState(isLocked, unitState);
}

IPromise<> TeamPreview::FocusOnUnitSlot(int32_t slotIndex, bool immediate) {
    // Checked before anything changes, so a refused index leaves both the camera and the visible
    // slots as they were. The caller learns of it through the rejected promise.
    if (!HasSlot(slotIndex)) return Deferred<>::Rejected("Slot index {0} is out of bounds", slotIndex);
    return FocusOn(*unitsSlots[slotIndex], immediate);
}

IPromise<> TeamPreview::ResetCamera() {
    // All slots return before the camera starts back, so they are in view during the whole move.
    ShowOnly(nullptr);
    return MoveCamera(*camDefaultPoint, cameraDefaultFocusPositionTween, cameraDefaultFocusRotationTween);
}

bool TeamPreview::CheckSlotId(int32_t slotId) const {
    if (HasSlot(slotId)) return true;
    Log::Error("slotId too low or too high: slotId = {0}, total slots = {1}", slotId, unitsSlots.size());
    return false;
}

void TeamPreview::ResetCameraImmediately() {
    ShowOnly(nullptr);
    PlaceCamera(*camDefaultPoint);
}

// Seen from a slot's focus point on a wide screen, the slots beside it would stand next to the one it frames.
void TeamPreview::ShowOnly(const UnitPreviewSlot* focused) {
    // Slots are compared by address, so `focused` has to be one of this stage's own slots; any
    // other pointer would hide them all.
    gorlassSlot->SetShown(!focused || focused == gorlassSlot.Get());
    for (const Handle<UnitPreviewSlot>& slot : unitsSlots) slot->SetShown(!focused || focused == slot.Get());
}

IPromise<> TeamPreview::FocusOn(const UnitPreviewSlot& slot, bool immediate) {
    ShowOnly(&slot);
    if (!immediate) {
        return MoveCamera(slot.CameraFocusPoint(), cameraSlotFocusPositionTween, cameraSlotFocusRotationTween);
    }
    PlaceCamera(slot.CameraFocusPoint());
    // Already resolved, so a caller can chain the next step in the same way for both kinds of
    // focus.
    return Deferred<>::Resolved();
}

void TeamPreview::PlaceCamera(const SceneObject& target) {
    CameraObject().SetPosition(target.Position());
    CameraObject().SetWorldRotation(target.WorldRotation());
}

IPromise<> TeamPreview::MoveCamera(const SceneObject& target, const Curve& positionTween, const Curve& rotationTween) {
    // The starting pose is taken once, before the move. Reading it inside the step would blend
    // from a camera that has already moved, and the curves would no longer describe the path.
    const Vector3 position = CameraObject().Position();
    const Quaternion rotation = CameraObject().WorldRotation();
    // The target and the curves are parts of the stage, so they last as long as this is called.
    const auto move = [this, position, rotation, &target, &positionTween, &rotationTween](float progress) {
        // The curves turn progress into a share of the way: if the position curve gives 0.8 at
        // progress 0.5, the camera has covered 80% of the distance by half time. The rotation has
        // its own curve, and `Nlerp` limits its share to between 0 and 1.
        CameraObject().SetPosition(Lerp(position, target.Position(), positionTween.Evaluate(progress)));
        CameraObject().SetWorldRotation(Nlerp(rotation, target.WorldRotation(), rotationTween.Evaluate(progress)));
    };
    return Timers::Instance().Wait(cameraTransitionDuration, this, move);
}

}  // namespace Vorlen::UI
