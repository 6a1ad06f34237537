/*
 * Turns the sides and lengths from content into anchors, and computes rectangles from them. The
 * conversion runs once, on the first call of Placed, and later reads and writes go to the stored
 * placement. Sizes are not cached: each request climbs through the parents for as long as the
 * anchors lie apart. What a layout should respect is kept separately in `wanted`, so a layout can
 * change the current size without changing the wish.
 */
#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(RectTransform);

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("top", top);
    fields.Add("bottom", bottom);
    fields.Add("stretch", stretch);
    fields.Add("x", offset.x);
    fields.Add("y", offset.y);
    fields.Add("size", size);
    fields.Add("width", wanted.along[0]);
    fields.Add("height", wanted.along[1]);
    fields.Add("area", area);
    fields.Add("pivot", givenPivot);
    fields.Add("minWidth", minSize.x);
    fields.Add("minHeight", minSize.y);
    fields.Add("maxWidth", maxSize.x);
    fields.Add("maxHeight", maxSize.y);
    fields.Add("grow", grow);
    fields.Add("ignoreLayout", ignoreLayout);
    fields.Add("placement", placement);
}

void RectTransform::Placement::Describe(Fields& fields) {
    fields.Add("anchorMin", anchorMin);
    fields.Add("anchorMax", anchorMax);
    fields.Add("pivot", pivot);
    fields.Add("position", position);
    fields.Add("sizeDelta", sizeDelta);
}

// A placement read from content is returned as it is, and then the sides and lengths play no part
// in it. Otherwise it must exist before PlaceAlong runs, which writes through it.
RectTransform::Placement& RectTransform::Placed() const {
    if (placement) return *placement;
    placement.emplace();
    const auto side = [this](std::optional<float> own, float Edges::*edge) {
        // A side given on its own wins over the same side of `stretch`.
        return own || !stretch ? own : *stretch.*edge;
    };
    PlaceAlong(0, side(left, &Edges::left), side(right, &Edges::right));
    PlaceAlong(1, side(bottom, &Edges::bottom), side(top, &Edges::top));
    return *placement;
}

/// `low` and `high` are the distances from the left and right sides, or from the bottom and the top.
void RectTransform::PlaceAlong(int axis, std::optional<float> low, std::optional<float> high) const {
    using enum Length::Kind;
    const bool oneSide = low.has_value() != high.has_value();
    std::optional<Length>& length = wanted.along[axis];
    if (!length) length = size.along[axis].value_or(Length{oneSide ? Fit : Fill});
    // Two given sides settle the length between them, so they override even a fixed one.
    if (low && high) length = Length{Fill};

    const bool fills = length->kind == Fill;
    const float side = fills || !oneSide ? 0.5f : low ? 0 : 1;
    const float pivot = givenPivot ? (*givenPivot)[axis] : side;
    const float from = area[axis];
    const float to = area[axis + 2];
    const float sizeDelta = fills ? -low.value_or(0) - high.value_or(0) : length->units;
    // The inset runs from the low anchor to the low edge. With `right` 10 and a width of 100,
    // `side` is 1 and the inset -10 - 100 = -110; a pivot of 1 then gives position -10, and a
    // pivot of 0.5 gives -60, for the same rectangle.
    const float inset = fills ? low.value_or(0) : low.value_or(0) - high.value_or(0) - side * sizeDelta;

    placement->anchorMin[axis] = fills ? from : Lerp(from, to, side);
    placement->anchorMax[axis] = fills ? to : Lerp(from, to, side);
    placement->pivot[axis] = pivot;
    placement->sizeDelta[axis] = sizeDelta;
    placement->position[axis] = offset[axis] + inset + pivot * sizeDelta;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Placed().anchorMin = min;
    Placed().anchorMax = max;
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    const Vector2 change = sizeDelta - SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        // Only an axis that changes becomes fixed. Going from -20 to 0 between anchors 200 apart
        // fixes the length at 180 + 20 = 200.
        if (change[axis] != 0) SetLength(axis, Size()[axis] + change[axis]);
    }
    Placed().sizeDelta = sizeDelta;
}

void RectTransform::SetSize(Vector2 newSize) {
    SetWidth(newSize.x);
    SetHeight(newSize.y);
}

void RectTransform::SetLength(int axis, float length) {
    // This comes first because it may trigger the conversion, which writes `wanted` itself and
    // could replace a length stored before it.
    Resize(axis, length);
    wanted.along[axis] = Length{Length::Kind::Fixed, length};
}

void RectTransform::Resize(int axis, float length) {
    const float span = AnchorMax()[axis] - AnchorMin()[axis];
    // Between anchors that span a parent of 200, a length of 150 is stored as -50. Anchors that
    // coincide leave the length as it is.
    Placed().sizeDelta[axis] = span == 0 ? length : length - span * ParentRect().Size()[axis];
}

Length RectTransform::WantedLength(int axis) const {
    Placed();
    return wanted.along[axis].value_or(Length());
}

void RectTransform::TakeSlot(Vector2 topLeft, Vector2 slotSize) {
    const Rect given{topLeft.x, topLeft.y, slotSize.x, slotSize.y};
    // The new slot is stored either way, and an equal one ends here, which leaves later moves by
    // code untouched.
    if (std::exchange(slot, given) == given) return;
    SetAnchors({0, 1}, {0, 1});
    // Written directly, because SetSizeDelta would mark the length as fixed and the next layout
    // pass would no longer see what content wanted.
    Placed().sizeDelta = slotSize;
    // Slots count downwards and the canvas upwards. A slot at (10, 20) of size (100, 40) has its
    // bottom left at (10, -60), and a centred pivot stands at (60, -40).
    Placed().position = Vector2(topLeft.x, -topLeft.y - slotSize.y) + Pivot() * slotSize;
}

Rect RectTransform::ParentRect() const {
    SceneObject* parent = GetObject().Parent();
    // Of adds a filling rectangle to a parent that lacks its own, but only if the search finds
    // one; otherwise the parent counts as an empty rectangle.
    return parent && parent->GetComponentInParent<RectTransform>() ? Of(*parent).LocalRect() : Rect();
}

Vector2 RectTransform::Size() const {
    const Vector2 span = AnchorMax() - AnchorMin();
    return span == Vector2(0) ? SizeDelta() : span * ParentRect().Size() + SizeDelta();
}

Rect RectTransform::LocalRect() const {
    const Vector2 ownSize = Size();
    return Rect::FromCorners(-Pivot() * ownSize, (Vector2(1) - Pivot()) * ownSize);
}

Rect RectTransform::ScreenRect() const {
    return ScreenRect(LocalRect());
}

Rect RectTransform::ScreenRect(const Rect& local) const {
    const Matrix4 toScreen = GetObject().LocalToWorld();
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    // All four corners are needed, since under a rotation any of them can be the outermost.
    for (const Vector2& share : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector2 corner(toScreen * Vector4(local.Min() + local.Size() * share, 0, 1));
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromCorners(min, max);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Vector2(GetObject().InverseTransformPoint(Vector3(screenPoint, 0)));
}

Vector3 RectTransform::DrivenPosition() const {
    const Rect parent = ParentRect();
    return Vector3(parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot()) + AnchoredPosition(), 0);
}

void RectTransform::SetDrivenPosition(Vector3 localPosition) {
    // With the offset cleared, DrivenPosition returns the bare anchor point, and the difference to
    // it is the new offset.
    SetAnchoredPosition({});
    SetAnchoredPosition(Vector2(localPosition - DrivenPosition()));
}

}  // namespace Vorlen::inline Engine
