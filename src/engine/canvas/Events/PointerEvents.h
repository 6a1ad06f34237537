#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// One finger's doings, in pixels from the bottom left of the screen.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the frame before.
    Vector2 pressPosition;
    float scroll = 0;       ///< Notches of the wheel, positive away from the user.
    bool canceled = false;  ///< The finger is gone, but was not seen to lift.
};

// An event goes to the nearest object, from the touched one up, that has an enabled handler of its kind, and to all
// such handlers on it. An object with a handler can be touched even without a graphic.

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
    /// Also when the press turns into the drag of another object.
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

class IClickHandler : public virtual IPointerHandler {
public:
    /// After `OnPointerUp`, when the finger lifts over the object that it came down on.
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

class IPointerDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEventData&) {}
    /// First in the frame of `OnBeginDrag`, then whenever the finger moves.
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    /// After `OnPointerUp`.
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler : public virtual IPointerHandler {
public:
    virtual void OnScroll(const PointerEventData& pointer) = 0;
};

}  // namespace Vorlen::inline Engine
