/*
 * Moves a pivot over the ground and zooms its camera, for gestures, animated moves and direct
 * placement. Gestures pass through the elastic ranges, which let the view stretch beyond its
 * limits; while nobody holds the camera, each update springs it back. The shared underControl
 * settles who may act: a gesture takes it with TryGrabControl and returns it with ReleaseControl,
 * and a locked move refuses it. Pans, animated moves and spring-backs raise OnCameraViewChanged
 * themselves, while a zoom raises it through SmartFOV.
 */
#include "presentation/CameraController/CameraController.h"

#include "engine/render/Screen.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(CameraController);

namespace {

Vector2 ScreenCenter() {
    return Vector2(Screen::Width() / 2, Screen::Height() / 2);
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("camera", camera);
    fields.Required("smartFov", smartFov);
    fields.Add("zoomRange", zoomRange);
    fields.Add("positionXRange", positionXRange);
    fields.Add("positionZRange", positionZRange);
    fields.Add("elasticReturnSpeed", elasticReturnSpeed);
    fields.Add("rotationCurveY", rotationCurveY);
    fields.Add("rotationX", rotationX);
    fields.Add("currentZoom", currentZoom);
    fields.Required("slowMoveCurve", slowMoveCurve);
    fields.Required("fastMoveCurve", fastMoveCurve);
    fields.Add("duration", duration);
}

void CameraController::OnCreate() {
    GetObject().SetWorldRotation(Rotation::Euler({rotationX, 0, 0}));
    // Also when the window changes its shape.
    smartFov->OnFOVUpdated.Add(this, [this] { OnCameraViewChanged.Raise(); });
    // SetBounds overwrites the idle ends, so Reset needs this copy of the ranges as configured.
    xRangeOriginal = positionXRange;
    zRangeOriginal = positionZRange;
}

void CameraController::OnStart() {
    smartFov->ApplyZoom(currentZoom);
}

void CameraController::OnUpdate() {
    // The spring would otherwise pull against the finger or a locked move.
    if (underControl != ControlStatus::noControl) return;
    // Unscaled time lets the view settle while the game is paused. At 5 bands a second, a frame of
    // 0.02 s gives a share of 0.1, which is 1 unit in a band 10 wide.
    const float share = elasticReturnSpeed * static_cast<float>(Time::UnscaledDelta());
    if (float zoom = currentZoom; zoomRange.SpringBack(zoom, share)) SetZoom(zoom);

    Vector3 pivot = GetObject().Position();
    // Both axes move before the test; a short-circuit would hold z back until x had settled.
    const bool movedX = positionXRange.SpringBack(pivot.x, share);
    const bool movedZ = positionZRange.SpringBack(pivot.z, share);
    if (!movedX && !movedZ) return;
    GetObject().SetPosition(pivot);
    OnCameraViewChanged.Raise();
}

void CameraController::Show() {
    if (!camera) return Log::Error("Trying to enable non-existent camera");
    camera->SetEnabled(true);
}

void CameraController::Hide() {
    if (!camera) return Log::Error("Trying to disable non-existent camera");
    camera->SetEnabled(false);
}

// Keeps a focus out of the elastic bands, so that the springs have nothing to undo on arrival.
Vector3 CameraController::ClampFocus(Vector3 focus) const {
    return {positionXRange.ClampToIdle(focus.x), focus.y, positionZRange.ClampToIdle(focus.z)};
}

void CameraController::CenterOn(Vector3 focusPosition) {
    StopAllRoutines();
    GetObject().SetPosition(ClampFocus(focusPosition));
}

// A length of zero or less falls back to the configured duration.
void CameraController::PlayCenterOn(Vector3 focusPosition, bool fast, bool canBeInterrupted, float seconds) {
    const Curve* curve = fast ? &fastMoveCurve : &slowMoveCurve;
    animMoveRoutine =
        StartRoutine(Move(ClampFocus(focusPosition), curve, canBeInterrupted, seconds > 0 ? seconds : duration));
}

Routine CameraController::Move(Vector3 target, const Curve* curve, bool canBeInterrupted, float seconds) {
    const Vector3 start = GetObject().Position();
    target.y = start.y;
    // Compares squared lengths, so a target nearer than about 0.03 units skips the loop.
    const bool worthMoving = glm::dot(target - start, target - start) >= 0.001f;

    // An interruptible move leaves control free, so TryGrabControl can stop it. A locked one
    // refuses each grab until it ends or Reset is called.
    underControl = canBeInterrupted ? ControlStatus::noControl : ControlStatus::locked;
    for (float elapsed = 0; worthMoving && elapsed < seconds; co_await EndOfFrame()) {
        elapsed += static_cast<float>(Time::Delta());
        GetObject().SetPosition(Lerp(start, target, curve->Evaluate(elapsed / seconds)));
        OnCameraViewChanged.Raise();
    }
    underControl = ControlStatus::noControl;
}

// Replaces only the idle ends. The bands are extents, not positions, so they keep their widths:
// bounds from 0 to 40 with bands of 10 can stretch from -10 to 50.
void CameraController::SetBounds(const Bounds& bounds) {
    GetObject().SetPosition({bounds.center.x, GetObject().Position().y, bounds.center.z});
    positionXRange.minIdle = bounds.Min().x;
    positionXRange.maxIdle = bounds.Max().x;
    positionZRange.minIdle = bounds.Min().z;
    positionZRange.maxIdle = bounds.Max().z;
}

// Leaves position and zoom as they are; if the pivot is now outside the restored ranges, the next
// updates spring it back.
void CameraController::Reset() {
    underControl = ControlStatus::noControl;
    positionXRange = xRangeOriginal;
    positionZRange = zRangeOriginal;
    animMoveRoutine.Stop();
}

Ray CameraController::GetRay(Vector2 screenPosition) {
    return camera->ScreenPointToRay(screenPosition);
}

// Follows the ray to the plane y = 0, so the ray must not run level with it. From a height of 10
// along (0, -0.5, 0.5), the point lies 10 units further along z.
Vector3 CameraController::ScreenToGroundPosition(Vector2 screenPosition) {
    const Ray ray = GetRay(screenPosition);
    return ray.origin - ray.direction / ray.direction.y * ray.origin.y;
}

Vector3 CameraController::ScreenToGroundOffset(Vector2 from, Vector2 to) {
    return ScreenToGroundPosition(to) - ScreenToGroundPosition(from);
}

Vector3 CameraController::GetWorldPositionInScreenCenter() {
    return ScreenToGroundPosition(ScreenCenter());
}

Vector2 CameraController::WorldToScreenPoint(Vector3 position) {
    return Vector2(camera->WorldToScreenPoint(position));
}

// The height of the view at that distance, divided by the screen's pixels. At distance 10, with 60
// degrees and 1000 pixels, a pixel is about 0.0115 units.
float CameraController::PixelLength() {
    const float distance = glm::distance(camera->GetObject().Position(), GetWorldPositionInScreenCenter());
    return distance * 2 * std::tan(camera->FieldOfView() * DegreesToRadians / 2) / Screen::Size().y;
}

void CameraController::HandlePan(Vector2 from, Vector2 to) {
    // The pivot moves against the drag, so the ground follows the finger: at 0.01 units a pixel,
    // 100 pixels to the right take the pivot 1 unit left, or less where a band resists.
    const Vector2 dragged = (to - from) * PixelLength();
    Vector3 pivot = GetObject().Position();
    pivot.x = positionXRange.Stretch(pivot.x, pivot.x - dragged.x);
    pivot.z = positionZRange.Stretch(pivot.z, pivot.z - dragged.y);
    GetObject().SetPosition(pivot);

    const float along = (pivot.x - positionXRange.minElastic) / (positionXRange.maxElastic - positionXRange.minElastic);
    GetObject().SetWorldRotation(Rotation::Euler({rotationX, rotationCurveY.Evaluate(along), 0}));
    OnCameraViewChanged.Raise();
}

void CameraController::HandleZoom(Vector2 zoomCenter, float zoomDelta) {
    const float zoom = zoomRange.Stretch(currentZoom, currentZoom * zoomDelta);
    // Keeps the ground under the fingers in place.
    const Vector2 from = zoomCenter - ScreenCenter();
    // Must come before SetZoom, since the pan measures pixels at the old zoom. For a finger 200
    // pixels right of the centre and a zoom from 1 to 2, it pans from 200 to 100, which takes the
    // pivot 100 old pixels to the right.
    HandlePan(from, from / (zoom / currentZoom));
    SetZoom(zoom);
}

void CameraController::SetZoom(float zoom) {
    currentZoom = zoom;
    smartFov->ApplyZoom(zoom);
}

// Refuses a second grab as well, even from the present holder. Stopping the routines ends an
// interruptible move, which would go on against the gesture.
bool CameraController::TryGrabControl() {
    if (underControl != ControlStatus::noControl) return false;
    StopAllRoutines();
    underControl = ControlStatus::controlled;
    return true;
}

// Undoes only a grab, so a gesture that ends cannot unlock a locked move.
void CameraController::ReleaseControl() {
    if (underControl == ControlStatus::controlled) underControl = ControlStatus::noControl;
}

}  // namespace Vorlen::Presentation
