#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"

namespace Vorlen::UI {

VORLEN_ENUM(PointerEventType, int32_t, BeginDrag, Drag, EndDrag, Scroll, Down, Up, Click, LongTap, DoubleClick);

/// A button that reports every gesture through `onEvent`, and never raises `OnClick`. It can follow the finger, and
/// leaves a drag along a scroll view's axis to that view, if the view has something to scroll.
class ButtonDraggable final : public Button, public IPointerDragHandler, public IScrollHandler {
public:
    Event<PointerEventType, PointerEventData> onEvent;

    void Describe(Fields& fields) override;

    bool ButtonIsDraggable() const { return buttonIsDraggable; }
    void SetButtonIsDraggable(bool draggable) { buttonIsDraggable = draggable; }
    void SetParentScrollView(ScrollRect* scrollView) { parentScrollView = scrollView; }
    /// Returns to its place, and reports no more of the drag that is going on.
    void CancelDrag();

    /// Both do nothing while it is not interactable.
    void ImitateClick() { ImitateEvent(PointerEventType::Click, {}); }
    void ImitateEvent(PointerEventType eventType, const PointerEventData& eventData);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData&) override {}
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void OnEvent(PointerEventType type, const PointerEventData& data);
    void Press(const PointerEventData& data);
    void Release(const PointerEventData& data);
    bool StayedInPlace(Vector2 position) const;
    bool MovedAlongParentScrollView(const PointerEventData& pointer) const;
    bool FollowsFinger() const { return buttonIsDraggable && dragStarted; }

    Handle<ScrollRect> parentScrollView;
    bool buttonIsDraggable = true;

    bool forwardToParentScrollView = false;
    bool dragStarted = false;
    bool interruptedLongTap = false;
    Vector2 startPosition;
    std::optional<double> timeToHandleLongTap;
    std::optional<double> timeToHandleDoubleClick;
    std::optional<Vector2> clickStartPosition;
    std::optional<PointerEventData> clickLastKnownData;
};

}  // namespace Vorlen::UI
