#pragma once

#include "core/Interfaces/IUnitPreviewSlot.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// A place on a stage, empty or showing the model of one unit.
class UnitPreviewSlot final : public Component, public IUnitPreviewSlot {
public:
    VORLEN_NESTED_ENUM(PreviewMode, uint8_t, Armory = 1, BattlePrepare = 2);

    void Describe(Fields& fields) override;

    const SceneObject& CameraFocusPoint() const { return *cameraFocusPoint; }

    SceneObject* GetButtonMarker() override { return buttonMarker.Get(); }
    /// The model stays for as long as the state asks for the same one.
    void SetState(bool isLocked, const UnitState& unitState) override;
    /// These three do nothing while the slot is empty.
    void Rotate(float angle) override;
    void PlayLevelUp() override;
    void RemoveUnit() override;
    /// Hides or shows the pedestal and the model, while the slot goes on keeping its state.
    void SetShown(bool shown);

private:
    void SetUnit(const LinkToUnitTemplate& model);
    Routine RotateToDefault(bool immediate);

    Handle<SceneObject> cameraFocusPoint;
    Handle<SceneObject> emptySlotEffect;
    Handle<SceneObject> buttonMarker;
    Handle<SceneObject> unitHolder;
    float autoRotationSpeed = 250;  ///< Degrees a second.
    PreviewMode previewMode{};

    std::optional<LinkToUnitTemplate> currentUnit;
    Handle<SceneObject> currentUnitInstance;
    float unitDefaultRotation = 0;
    RoutineHandle rotateToDefaultRoutine;
};

}  // namespace Vorlen::UI
