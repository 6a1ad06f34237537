/*
 * Declares one camera behind two interfaces: one places and queries it, the other takes gestures
 * from whoever holds control. The same object serves both, so animated moves and gestures share
 * the pivot, the ranges and the control status.
 */
#pragma once

#include "core/Interfaces/ICameraControlHandler.h"
#include "core/Interfaces/ICameraController.h"
#include "engine/base/Curve.h"
#include "presentation/CameraController/ElasticRange.h"
#include "presentation/CameraController/SmartFOV.h"

namespace Vorlen::Presentation {

/// The camera of the fort and the battle. Its object is a pivot that moves over the ground, with the camera on a child.
class CameraController final : public Component, public ICameraController, public ICameraControlHandler {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void CenterOn(Vector3 focusPosition) override;
    void PlayCenterOn(Vector3 focusPosition, bool fast, bool canBeInterrupted, float seconds) override;
    void SetBounds(const Bounds& bounds) override;
    void Reset() override;
    ICameraControlHandler& GetControlHandler() override { return *this; }
    Camera* GetGameCameraInstance() override { return camera.Get(); }
    Vector3 ScreenToGroundOffset(Vector2 from, Vector2 to) override;
    Vector3 ScreenToGroundPosition(Vector2 screenPosition) override;
    Vector3 GetWorldPositionInScreenCenter() override;
    Vector2 WorldToScreenPoint(Vector3 position) override;

    void HandleZoom(Vector2 zoomCenter, float zoomDelta) override;
    void HandlePan(Vector2 from, Vector2 to) override;
    // The turn of a pinch has no effect on this camera.
    void HandleRotate(Vector2, float) override {}
    bool TryGrabControl() override;
    void ReleaseControl() override;
    Ray GetRay(Vector2 screenPosition) override;

private:
    // In noControl the springs run and a gesture may grab the camera; controlled means that a
    // gesture holds it; locked means that a move runs which no gesture may interrupt.
    enum class ControlStatus { noControl, controlled, locked };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine Move(Vector3 target, const Curve* curve, bool canBeInterrupted, float seconds);
    Vector3 ClampFocus(Vector3 focus) const;
    /// The world length of one pixel at the middle of the screen.
    float PixelLength();
    void SetZoom(float zoom);

    Handle<Camera> camera;
    Handle<SmartFOV> smartFov;
    // Both idle ends are 1 by default, so a released zoom returns to 1. The bands reach towards
    // 0.75 below and 6 above.
    ElasticRange zoomRange{-0.25f, 1, 1, 5};
    ElasticRange positionXRange{-10, 0, 100, 10};
    ElasticRange positionZRange{-20, 0, 0, 20};
    float elasticReturnSpeed = 5;  ///< Bands a second.
    Curve rotationCurveY;
    float rotationX = 0;
    float currentZoom = 1;
    Curve slowMoveCurve;
    Curve fastMoveCurve;
    float duration = 3;

    // Copied in OnCreate; Reset uses them to undo SetBounds.
    ElasticRange xRangeOriginal;
    ElasticRange zRangeOriginal;
    ControlStatus underControl = ControlStatus::noControl;
    // The latest move started by PlayCenterOn, kept so that Reset can stop it.
    RoutineHandle animMoveRoutine;
};

}  // namespace Vorlen::Presentation
