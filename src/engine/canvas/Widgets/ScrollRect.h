#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

/// Lets a finger or the wheel move `content` behind its parent, the viewport. It glides on when let go, and springs
/// back from beyond its ends. Content that is smaller than the viewport rests where its pivot says.
class ScrollRect final : public Component, public IPointerDragHandler, public IScrollHandler {
public:
    /// With the normalised position, at most once a frame.
    Event<Vector2> OnValueChanged;

    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return RectTransform::Of(*content->GetObject().Parent()); }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    /// Whether it scrolls along the axis and its content goes beyond the viewport there, so that there is something to
    /// scroll.
    bool HasRoomToScroll(int axis) const;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops the glide.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    // An element inside can hand its drag on through these.
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { dragging = false; }
    void OnScroll(const PointerEventData& pointer) override;

private:
    /// The anchored positions of the content between which it leaves no gap.
    struct Travel {
        Vector2 min;
        Vector2 max;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    Travel Limits() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void SetNormalized(int axis, float position);
    void Glide(float seconds);
    void PlaceThumb();

    Handle<RectTransform> content;
    Handle<RectTransform> thumb;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;

    bool dragging = false;
    Vector2 dragOffset;  ///< From the finger to the content.
    Vector2 velocity;
    Vector2 lastPosition;
};

}  // namespace Vorlen::inline Engine
