/*
 * Moves the content by changing its anchored position between the ends that `Limits` works out. A
 * drag places the content directly while `OnLateUpdate` measures its speed; after release `Glide`
 * carries that speed on and pulls the content back from beyond an end. The wheel and the
 * normalised setters move it at once and stop the glide. Whatever the cause, `OnLateUpdate`
 * notices the move by comparing with `lastPosition`.
 */
#include "engine/canvas/Widgets/ScrollRect.h"

#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(ScrollRect);

namespace {

constexpr float SpeedKeptPerSecond = 0.05f;
constexpr float SpringRate = 14;     ///< Per second.
constexpr float SteadyRate = 20;     ///< Per second; how quickly the speed follows the finger's.
constexpr float RestingSpeed = 8;    ///< Units a second.
constexpr float MaxOverreach = 160;  ///< Units.
constexpr float UnitsPerNotch = 140;

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("content", content);
    fields.Add("thumb", thumb);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.Add("elastic", elastic);
}

// Finds where the content's bottom left corner is now and how far the anchored position must shift
// to align it with the viewport's. A content of 300 in a viewport of 100, aligned at position 0,
// may travel from -200 to 0. A content of 60 with pivot 0.5 gets a gap of 20 and no travel, so
// both ends are equal.
ScrollRect::Travel ScrollRect::Limits() const {
    const Rect view = Viewport().LocalRect();
    const Vector2 size = content->Size() * Vector2(content->GetObject().LocalScale());
    const Vector2 corner = Vector2(content->GetObject().LocalPosition()) - content->Pivot() * size;
    const Vector2 gap = glm::max(view.Size() - size, Vector2(0)) * content->Pivot();
    const Vector2 max = content->AnchoredPosition() + view.Min() + gap - corner;
    return {max - glm::max(size - view.Size(), Vector2(0)), max};
}

bool ScrollRect::HasRoomToScroll(int axis) const {
    const Travel travel = Limits();
    return Scrolls(axis) && travel.max[axis] - travel.min[axis] >= 1;
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Travel travel = Limits();
    const Vector2 position = content->AnchoredPosition();
    // The content's bottom left shows at the maximum, so positions run backwards: between -200 and
    // 0, a position of -50 is 0.25 on either axis.
    return {InverseLerp(travel.max.x, travel.min.x, position.x),
            1 - InverseLerp(travel.min.y, travel.max.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetNormalized(int axis, float position) {
    // The limits depend on the content's size, so the layout has to be brought up to date before
    // they are read.
    Layout::Rebuild(RectTransform::Of(*this));
    const Travel travel = Limits();
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.max[axis], travel.min[axis], std::isnan(position) ? 0 : position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    dragging = true;
    velocity = {};
    // Measured from where the pointer was before this event's movement, so that the first drag
    // includes that movement.
    dragOffset = content->AnchoredPosition() - Viewport().ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    // `OnDisable` ends a drag, and events that still arrive for it are ignored.
    if (!dragging) return;
    const Travel travel = Limits();
    const Vector2 wanted = Viewport().ScreenToLocal(pointer.position) + dragOffset;
    const Vector2 within = glm::clamp(wanted, travel.min, travel.max);
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // Beyond an end the content follows ever more slowly: 80 units too far show as 160 * 80 /
        // 400 = 32, and 320 as 80, never reaching 160. Without elasticity it stops at the end.
        const float beyond = elastic ? wanted[axis] - within[axis] : 0;
        if (Scrolls(axis))
            position[axis] = within[axis] + MaxOverreach * beyond / (std::abs(beyond) + 2 * MaxOverreach);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnScroll(const PointerEventData& pointer) {
    const Travel travel = Limits();
    const int axis = vertical ? 1 : 0;
    Vector2 position = content->AnchoredPosition();
    const float step = pointer.scroll * (vertical ? -UnitsPerNotch : UnitsPerNotch);
    // The wheel does not reach beyond the ends, even when the content is elastic.
    position[axis] = Clamp(position[axis] + step, travel.min[axis], travel.max[axis]);
    content->SetAnchoredPosition(position);
    velocity = {};
}

void ScrollRect::OnLateUpdate() {
    const auto seconds = static_cast<float>(Time::UnscaledDelta());
    if (!dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * SteadyRate);
    }
    if (thumb) PlaceThumb();
    // `exchange` returns the position of the last frame and stores the new one, so this compares
    // the two. It must come after the speed is measured, which needs the old one.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != lastPosition) {
        OnValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

// Also runs without any speed, so content left outside by a change of size is brought back.
void ScrollRect::Glide(float seconds) {
    const Travel travel = Limits();
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        position[axis] += velocity[axis] * seconds;
        // The power makes the slowing independent of the frame rate: 5% of the speed is left after
        // one second, however many frames it had.
        velocity[axis] *= std::pow(SpeedKeptPerSecond, seconds);

        const float within = Clamp(position[axis], travel.min[axis], travel.max[axis]);
        const float beyond = Clamp(position[axis] - within, -MaxOverreach, MaxOverreach);
        // At 60 frames a second about 0.79 of the overreach is kept per frame, so 100 units become
        // 79. At half a unit or less, or without elasticity, it snaps to the end.
        const float kept = elastic && std::abs(beyond) > 0.5f ? std::exp(-SpringRate * seconds) : 0;
        position[axis] = within + beyond * kept;
        if (beyond != 0) velocity[axis] *= kept * kept;
        if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

/// The thumb takes the same part of its parent as the viewport does of the content.
void ScrollRect::PlaceThumb() {
    const int axis = vertical ? 1 : 0;
    const float hidden = std::max(content->Size()[axis] - Viewport().Size()[axis], 0.0f);
    thumb->GetObject().SetActive(hidden >= 1);
    if (hidden < 1) return;

    // With 400 units of content in a viewport of 100, the hidden share is 0.75. The thumb spans
    // 0.25 of its parent, from 0 to 0.25 at one end and from 0.75 to 1 at the other.
    const float hiddenShare = hidden / content->Size()[axis];
    Vector2 min = thumb->AnchorMin();
    Vector2 max = thumb->AnchorMax();
    min[axis] = hiddenShare * NormalizedPosition()[axis];
    max[axis] = min[axis] + 1 - hiddenShare;
    thumb->SetAnchors(min, max);
}

}  // namespace Vorlen::inline Engine
