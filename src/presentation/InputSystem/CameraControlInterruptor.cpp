/*
 * Turns the touches of each frame into one gesture. A single finger waits until it has moved far
 * enough and the camera grants control, then drags an object or the camera; lifted before that, it
 * counts as a hit. Two fingers pinch at once, without a threshold. The state carries the gesture
 * from frame to frame, and outlives a drag or pinch by a few frames before control goes back. Stop
 * cuts everything short when input is blocked or the component is disabled.
 */
#include "presentation/InputSystem/CameraControlInterruptor.h"

#include "core/Interfaces/ILongHitHandler.h"
#include "core/Interfaces/IShortHitHandler.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(CameraControlInterruptor);

namespace {

/// A finger that comes down again this soon carries the gesture on.
constexpr int FramesToKeepControl = 3;

}  // namespace

void CameraControlInterruptor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clickableCollidersMask", clickableCollidersMask);
    fields.Add("dragThreshold", dragThreshold);
    fields.Add("longHitThreshold", longHitThreshold);
}

void CameraControlInterruptor::Init(ICameraControlHandler& camera, IEventSystemControl& control, IUIManager& windows) {
    cameraControlHandler = &camera;
    eventSystemControl = &control;
    uiManager = &windows;
    SetEnabled(true);
}

void CameraControlInterruptor::OnStart() {
    if (!cameraControlHandler) cameraControlHandler = GetComponent<ICameraControlHandler>();
    // Stop runs in this case too, which is why it tests the handler.
    if (!cameraControlHandler) SetEnabled(false);
    if (eventSystemControl)
        eventSystemControl->BlockedState().OnValueChanged.Add(this, &CameraControlInterruptor::Stop);
    Stop();
}

void CameraControlInterruptor::Stop() {
    ResetDrag();
    lastKnownPinch.reset();
    // Left held, the camera would refuse the next grab, and that drag would count as a tap.
    if (state == States::HandlesDragOrPinch && cameraControlHandler) ReleaseControl();
    state = States::Idle;
}

void CameraControlInterruptor::OnLateUpdate() {
    if (eventSystemControl->BlockedState().Value()) return;

    touchesCache.clear();
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.IsDown()) touchesCache.push_back(touch.position);
    }
    if (touchesCache.empty()) return OnNoTouch();

    if (touchesCache.size() == 1) {
        DragStep(touchesCache[0]);
        lastKnownPinch.reset();
        lastKnownSingleHitPosition = touchesCache[0];
    } else if (touchesCache.size() == 2) {
        PinchStep(touchesCache[0], touchesCache[1]);
        // Forgets where the drag began, so that when one finger lifts, the other starts from its
        // present place and the view does not jump.
        ResetDrag();
    }
    // Three or more fingers move nothing, but they too renew the hold on control.
    framesBeforeReleaseControl = FramesToKeepControl;
    waitTime += static_cast<float>(Time::UnscaledDelta());
}

std::optional<RaycastHit> CameraControlInterruptor::Raycast(Vector2 position) const {
    return Physics::Current().Raycast(cameraControlHandler->GetRay(position), clickableCollidersMask);
}

template <class Handler>
Handler* CameraControlInterruptor::FindHandler(Vector2 position) const {
    const auto hit = Raycast(position);
    return hit ? hit->collider->GetComponent<Handler>() : nullptr;
}

void CameraControlInterruptor::DragStep(Vector2 position) {
    if (!dragStartPosition) {
        dragStartPosition = position;
        pointerDownUpHandler = FindHandler<IPointerDownUpHandler>(position);
        if (pointerDownUpHandler) pointerDownUpHandler->PointerDown(position);
    }
    // A touch is judged once, when it begins. A finger that slides off a window therefore stays
    // ignored until it lifts or a second one makes it a pinch.
    if (state == States::Idle) state = StateOfNewTouch(position);
    if (state == States::Ignore) return;
    if (state != States::HandlesDragOrPinch && !TryStartDrag(position)) return;

    // A handler may have blocked input, which ends the drag.
    const Vector2 from = std::exchange(dragStartPosition, position).value_or(position);
    if (dragHandler) {
        dragHandler->DragHandle(from, position);
    } else {
        cameraControlHandler->HandlePan(from, position);
    }
}

CameraControlInterruptor::States CameraControlInterruptor::StateOfNewTouch(Vector2 position) const {
    bool handlesClick = false;
    bool handlesDrag = false;
    uiManager->IsPointHandledByUI(position, handlesClick, handlesDrag);
    if (uiManager->IsFullscreenWindowShown() || handlesDrag) return States::Ignore;
    // An element that takes clicks but not drags still lets a drag through to the world; only the
    // hit is dropped.
    return handlesClick ? States::WaitButIgnoreHit : States::Wait;
}

bool CameraControlInterruptor::TryStartDrag(Vector2 position) {
    // Measured from where the finger came down, so slow movement adds up. With a threshold of 0.01
    // and a screen 1000 pixels high, the drag starts beyond 10 pixels.
    const Vector2 moved = position - dragStartPosition.value_or(position);
    const float threshold = dragThreshold * Screen::Size().y;
    // The grab comes last because it stops the camera's moves, which a mere tap must not do.
    if (glm::dot(moved, moved) <= threshold * threshold || !GrabControl()) return false;

    // The camera is held even when an object takes the drag, so it stays still meanwhile. An
    // object that refuses leaves the drag to the camera.
    auto* handler = FindHandler<IDragHandler>(position);
    dragHandler = handler && handler->DragTryStart(position) ? handler : nullptr;
    return true;
}

void CameraControlInterruptor::PinchStep(Vector2 first, Vector2 second) {
    GrabControl();
    state = States::HandlesDragOrPinch;

    const Vector2 span = second - first;
    const Pinch pinch{glm::length(span), Atan2Degrees(span.y, span.x), (first + second) / 2.0f};
    // The first frame of a pinch only records it, since each step is a difference from the one
    // before.
    if (const auto last = std::exchange(lastKnownPinch, pinch)) {
        // Fingers that spread from 100 to 150 pixels zoom by 1.5. A distance of 0 would divide by
        // zero or zoom to nothing.
        if (last->distance > 0 && pinch.distance > 0) {
            cameraControlHandler->HandleZoom(pinch.center, pinch.distance / last->distance);
        }
        // Taking the remainder by 180 hides both the wrap of the angle and a swap of the two
        // fingers: from 179 to -179 degrees the turn is 2, not -358.
        cameraControlHandler->HandleRotate(pinch.center, std::remainder(pinch.angle - last->angle, 180.0f));
        cameraControlHandler->HandlePan(last->center, pinch.center);
    }
}

// The hit is delivered before waitTime is cleared, since that time decides between long and short.
// After a drag or pinch, three empty frames pass and the fourth releases control.
void CameraControlInterruptor::OnNoTouch() {
    ResetPointer();
    ResetDrag();
    lastKnownPinch.reset();

    if (state == States::Wait) {
        DeliverHit();
        ReleaseControl();
    } else if (state != States::HandlesDragOrPinch) {
        state = States::Idle;
    } else if (framesBeforeReleaseControl <= 0) {
        ReleaseControl();
    }
    framesBeforeReleaseControl = std::max(0, framesBeforeReleaseControl - 1);
    waitTime = 0;
}

void CameraControlInterruptor::DeliverHit() {
    // No finger is down any more, so the last known position of a single one is used.
    const auto hit = Raycast(lastKnownSingleHitPosition);
    if (!hit) return;
    if (waitTime > longHitThreshold) {
        if (auto* handler = hit->collider->GetComponent<ILongHitHandler>()) handler->HandleLongHit();
    } else if (auto* handler = hit->collider->GetComponent<IShortHitHandler>()) {
        handler->HandleShortHit(*hit);
    }
}

// Succeeds once in a gesture, as the camera refuses whoever asks again while it is held.
bool CameraControlInterruptor::GrabControl() {
    if (!cameraControlHandler->TryGrabControl()) return false;
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(nullptr);
    state = States::HandlesDragOrPinch;
    return true;
}

void CameraControlInterruptor::ReleaseControl() {
    state = States::Idle;
    cameraControlHandler->ReleaseControl();
}

void CameraControlInterruptor::ResetDrag() {
    dragStartPosition.reset();
    // The handler is cleared before the call, so a Stop from within DragFinish cannot finish the
    // drag twice.
    if (const auto handler = std::exchange(dragHandler, nullptr)) handler->DragFinish();
}

void CameraControlInterruptor::ResetPointer() {
    if (const auto handler = std::exchange(pointerDownUpHandler, nullptr)) handler->PointerUp();
}

}  // namespace Vorlen::Presentation
