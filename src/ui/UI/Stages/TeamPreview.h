/*
 * Declares a stage with one Gorlass slot and a numbered row of unit slots. Focus calls for either
 * kind end in the same private method, which decides what is visible and how the camera gets
 * there.
 */
#pragma once

#include "core/Interfaces/ITeamPreviewStage.h"
#include "engine/base/Curve.h"
#include "ui/UI/Stages/StageBase.h"
#include "ui/UI/Stages/UnitPreviewSlot.h"

namespace Vorlen::UI {

/// The stage on which the hero and the units of a battle line up. Its camera can move in on any of them.
class TeamPreview final : public StageBase, public ITeamPreviewStage {
public:
    void Describe(Fields& fields) override;

    Vector2 GetScreenButtonPosition(int32_t slotId) override;
    Vector2 GetScreenButtonPositionGorlass() override;
    IUnitPreviewSlot* GetUnitSlot(int32_t slotIndex) override;
    IUnitPreviewSlot& GetGorlassSlot() override { return *gorlassSlot; }
    void SetSlotState(int32_t slotId, bool isLocked, const UnitState& unitState) override;
    // Passes false for `isLocked`, so this call never leaves the slot locked.
    void SetGorlass(const UnitState& unitState) override { gorlassSlot->SetState(false, unitState); }
    IPromise<> FocusOnGorlassSlot(bool immediate) override { return FocusOn(*gorlassSlot, immediate); }
    IPromise<> FocusOnUnitSlot(int32_t slotIndex, bool immediate) override;
    void ResetCameraImmediately() override;

    // Not part of the interface, so it needs a `TeamPreview`. Unlike `ResetCameraImmediately`, it
    // takes time and reports its end.
    IPromise<> ResetCamera();

private:
    // The signed size keeps a negative index from turning into a huge unsigned number. With three
    // slots, 0 to 2 pass and -1 and 3 do not.
    bool HasSlot(int32_t index) const { return index >= 0 && index < std::ssize(unitsSlots); }
    bool CheckSlotId(int32_t slotId) const;
    /// All slots for none.
    void ShowOnly(const UnitPreviewSlot* focused);
    IPromise<> FocusOn(const UnitPreviewSlot& slot, bool immediate);
    void PlaceCamera(const SceneObject& target);
    IPromise<> MoveCamera(const SceneObject& target, const Curve& positionTween, const Curve& rotationTween);

    Handle<UnitPreviewSlot> gorlassSlot;
    // The order here sets the slot numbers, starting at 0.
    std::vector<Handle<UnitPreviewSlot>> unitsSlots;
    Handle<SceneObject> camDefaultPoint;
    // Used for moves in both directions, to a slot and back.
    float cameraTransitionDuration = 1;
    Curve cameraSlotFocusPositionTween;
    Curve cameraSlotFocusRotationTween;
    Curve cameraDefaultFocusPositionTween;
    Curve cameraDefaultFocusRotationTween;
};

}  // namespace Vorlen::UI
