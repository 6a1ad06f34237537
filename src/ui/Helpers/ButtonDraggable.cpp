#include "ui/Helpers/ButtonDraggable.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ButtonDraggable);

namespace {

constexpr float MinDragOffset = 0.05f;  ///< As a share of the screen.
constexpr double LongTapTimeout = 1;
constexpr double MaxDoubleClickTime = 0.1;

}  // namespace

void ButtonDraggable::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("parentScrollView", parentScrollView);
    fields.Add("ButtonIsDraggable", buttonIsDraggable);
}

void ButtonDraggable::ImitateEvent(PointerEventType eventType, const PointerEventData& eventData) {
    if (Interactable()) OnEvent(eventType, eventData);
}

void ButtonDraggable::CancelDrag() {
    if (FollowsFinger()) RectTransform::Of(*this).SetAnchoredPosition(startPosition);
    dragStarted = false;
}

void ButtonDraggable::OnPointerDown(const PointerEventData& pointer) {
    Button::OnPointerDown(pointer);
    ImitateEvent(PointerEventType::Down, pointer);
}

void ButtonDraggable::OnPointerUp(const PointerEventData& pointer) {
    Button::OnPointerUp(pointer);
    ImitateEvent(PointerEventType::Up, pointer);
}

void ButtonDraggable::OnBeginDrag(const PointerEventData& pointer) {
    if (!Interactable()) return;
    // The press may have come while it could not be used, and its place is only known now.
    startPosition = RectTransform::Of(*this).AnchoredPosition();
    OnEvent(PointerEventType::BeginDrag, pointer);
    forwardToParentScrollView = parentScrollView && MovedAlongParentScrollView(pointer);
    dragStarted = !forwardToParentScrollView;
    if (forwardToParentScrollView) parentScrollView->OnBeginDrag(pointer);
}

void ButtonDraggable::OnDrag(const PointerEventData& pointer) {
    if (!Interactable()) return;
    // A finger that has come further across the list than along it wants the button, even after a start that scrolled.
    if (forwardToParentScrollView && !MovedAlongParentScrollView(pointer)) {
        forwardToParentScrollView = false;
        dragStarted = true;
        parentScrollView->OnEndDrag(pointer);
    }
    if (dragStarted) OnEvent(PointerEventType::Drag, pointer);
    if (forwardToParentScrollView) parentScrollView->OnDrag(pointer);
}

/// Counted from where the finger came down, since the steps of single frames are too small to tell. A view whose
/// content all fits has nothing to scroll, and leaves the drag to the button.
bool ButtonDraggable::MovedAlongParentScrollView(const PointerEventData& pointer) const {
    const Vector2 moved = pointer.position - pointer.pressPosition;
    return parentScrollView->HasRoomToScroll(std::abs(moved.x) > std::abs(moved.y) ? 0 : 1);
}

void ButtonDraggable::OnEndDrag(const PointerEventData& pointer) {
    if (dragStarted) ImitateEvent(PointerEventType::EndDrag, pointer);
    dragStarted = false;
    if (forwardToParentScrollView) parentScrollView->OnEndDrag(pointer);
}

void ButtonDraggable::OnScroll(const PointerEventData& pointer) {
    ImitateEvent(PointerEventType::Scroll, pointer);
    // The button would swallow the wheel, so its list scrolls under it even before any drag has been handed over.
    if (parentScrollView) parentScrollView->OnScroll(pointer);
}

void ButtonDraggable::OnEvent(PointerEventType type, const PointerEventData& data) {
    if (type == PointerEventType::Down) Press(data);
    if (type == PointerEventType::Up) Release(data);
    if (type == PointerEventType::Drag) {
        interruptedLongTap = true;
        clickLastKnownData = data;
        if (FollowsFinger()) {
            RectTransform& rect = RectTransform::Of(*this);
            rect.SetAnchoredPosition(rect.AnchoredPosition() +
                                     data.delta / GetComponentInParent<Canvas>()->ScaleFactor());
        }
    }
    onEvent.Raise(type, data);
}

void ButtonDraggable::Press(const PointerEventData& data) {
    const bool anotherPointer = clickLastKnownData && clickLastKnownData->pointerId != data.pointerId;
    const double now = Time::Utc();
    interruptedLongTap = false;
    clickStartPosition = data.position;
    clickLastKnownData = data;
    if (!anotherPointer && timeToHandleDoubleClick && now < *timeToHandleDoubleClick) {
        onEvent.Raise(PointerEventType::DoubleClick, data);
    }
    timeToHandleLongTap = now + LongTapTimeout;
    timeToHandleDoubleClick = now + MaxDoubleClickTime;
}

void ButtonDraggable::Release(const PointerEventData& data) {
    if (timeToHandleLongTap && StayedInPlace(data.position) && !data.canceled) {
        onEvent.Raise(PointerEventType::Click, PointerEventData(*clickLastKnownData));
    }
    timeToHandleLongTap.reset();
    clickStartPosition.reset();
    if (FollowsFinger()) RectTransform::Of(*this).SetAnchoredPosition(startPosition);
}

bool ButtonDraggable::StayedInPlace(Vector2 position) const {
    if (!clickStartPosition) return false;
    const Vector2 moved = position - *clickStartPosition;
    return glm::dot(moved, moved) < Screen::Size().x * Screen::Size().y * MinDragOffset * MinDragOffset;
}

void ButtonDraggable::OnUpdate() {
    if (interruptedLongTap || !timeToHandleLongTap || *timeToHandleLongTap >= Time::Utc()) return;
    if (!StayedInPlace(clickLastKnownData->position)) return;
    timeToHandleLongTap.reset();
    onEvent.Raise(PointerEventType::LongTap, PointerEventData(*clickLastKnownData));
}

void ButtonDraggable::OnDisable() {
    Button::OnDisable();
    clickStartPosition.reset();
    timeToHandleLongTap.reset();
}

}  // namespace Vorlen::UI
