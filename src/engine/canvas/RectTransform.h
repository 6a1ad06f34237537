#pragma once

#include "engine/canvas/Layout/Length.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// The rectangle of an object on a canvas. It hangs between two anchors, which are shares of the parent's rectangle,
/// and its object stands at its pivot. World units on a canvas are pixels of the screen.
///
/// Content gives distances from the parent's sides and lengths (docs/interface.md); they become anchors on first use.
class RectTransform final : public Component, public IPositionDriver {
public:
    /// An object without a rectangle gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.GetObject()); }

    void Describe(Fields& fields) override;
    IPositionDriver* AsPositionDriver() override { return this; }

    Vector2 AnchorMin() const { return Placed().anchorMin; }
    Vector2 AnchorMax() const { return Placed().anchorMax; }
    Vector2 Pivot() const { return Placed().pivot; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return Placed().position; }
    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const { return Placed().sizeDelta; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot) { Placed().pivot = pivot; }
    void SetAnchoredPosition(Vector2 position) { Placed().position = position; }
    /// A length that code sets is fixed from then on, also for the parent's layout.
    void SetSizeDelta(Vector2 sizeDelta);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetSize(Vector2 newSize);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Around the pivot.
    Rect LocalRect() const;
    /// The box around its corners, in pixels.
    Rect ScreenRect() const;
    /// The same for a rectangle in its own space.
    Rect ScreenRect(const Rect& local) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    // For layouts. Axis 0 is the width and axis 1 the height.

    Length WantedLength(int axis) const;
    float Grow() const { return grow; }
    bool IgnoresLayout() const { return ignoreLayout; }
    float MinWidth() const { return minSize.x; }
    void SetMinWidth(float width) { minSize.x = width; }
    float Limit(int axis, float length) const { return Clamp(length, minSize[axis], maxSize[axis]); }
    /// Changes the length for now, and not the one that is wanted.
    void Resize(int axis, float length);
    /// Takes a place measured from the parent's top left corner. It does not return to a place that it was given
    /// before, so that code can drag or animate it from there.
    void TakeSlot(Vector2 topLeft, Vector2 slotSize);

private:
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
        Vector2 sizeDelta;

        void Describe(Fields& fields);
    };

    Vector3 DrivenPosition() const override;
    void SetDrivenPosition(Vector3 localPosition) override;

    Placement& Placed() const;
    void PlaceAlong(int axis, std::optional<float> low, std::optional<float> high) const;
    void SetLength(int axis, float length);
    Rect ParentRect() const;

    std::optional<float> left, right, top, bottom;
    std::optional<Edges> stretch;
    Vector2 offset;
    Lengths size;
    Vector4 area{0, 0, 1, 1};
    std::optional<Vector2> givenPivot;
    Vector2 minSize{0};
    Vector2 maxSize{1e6f};
    float grow = 0;
    bool ignoreLayout = false;

    mutable Lengths wanted;
    mutable std::optional<Placement> placement;
    std::optional<Rect> slot;
};

}  // namespace Vorlen::inline Engine
