/*
 * Turns the touches of each frame into pointer events for objects on the canvases. A Pointer, kept
 * from press to release, remembers the nearest handlers for pressing, clicking and dragging at the
 * place first touched, and later events go to those. OnUpdate moves and releases known pointers
 * first, then presses new ones, then turns the wheel. Handlers may change the scene in between, so
 * objects are tested again before use.
 */
#include "engine/canvas/Events/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(EventSystem);

namespace {

constexpr float DragThreshold = 10;  ///< Pixels.

struct LastEnabled {
    Handle<EventSystem> system;
};

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const SceneObject& object) {
    std::vector<Handle<Handler>> handlers;
    for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Handle<SceneObject>& object, void (Handler::*method)(const PointerEventData&), PointerEventData data) {
    if (!object) return;
    // The handlers are gathered before the first call, and each is tested again, because one may
    // destroy the next.
    for (const Handle<Handler>& handler : HandlersOn<Handler>(*object)) {
        if (handler) Log::Guard([&] { (*handler.*method)(data); });
    }
}

SceneObject* TopmostAt(Vector2 screenPoint) {
    const std::vector<CanvasHit> hits = Canvas::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace

// When the system enabled last is off the result is null; an earlier one doesn't take its place.
EventSystem* EventSystem::Current() {
    EventSystem* system = World::Current().System<LastEnabled>().system.Get();
    return system && system->IsActiveAndEnabled() ? system : nullptr;
}

void EventSystem::OnEnable() {
    World::Current().System<LastEnabled>().system = this;
}

void EventSystem::OnUpdate() {
    const std::span<const Touch> touches = Input::Current().Touches();
    for (Pointer& pointer : std::exchange(pointers, {})) {
        const auto touch = std::ranges::find(touches, pointer.data.pointerId, &Touch::id);
        // A touch that has just begun under a known id is a new finger: the old pointer is
        // canceled here and the new one pressed below.
        const bool lost = touch == touches.end() || touch->phase == TouchPhase::Began;
        if (!lost) Move(pointer, *touch);
        if (!lost && touch->IsDown()) {
            pointers.push_back(pointer);
        } else {
            // A click of another finger in this frame may have switched the events off.
            pointer.data.canceled = lost || touch->phase == TouchPhase::Canceled || !IsActiveAndEnabled();
            Release(pointer);
        }
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began && !touch.fromWheel && IsActiveAndEnabled()) Press(touch);
    }
    TurnWheel();
}

void EventSystem::Press(const Touch& touch) {
    SceneObject* touched = TopmostAt(touch.position);
    const Pointer pointer{{touch.id, touch.position, {}, touch.position},
                          Nearest<IPressHandler>(touched),
                          Nearest<IClickHandler>(touched),
                          Nearest<IPointerDragHandler>(touched)};
    pointers.push_back(pointer);
    // Null when nothing there takes a press, which clears the selection.
    selected = pointer.pressed;
    Send(pointer.pressed, &IPressHandler::OnPointerDown, pointer.data);
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
    const Vector2 step = touch.position - std::exchange(pointer.data.position, touch.position);
    // The frame in which a finger lifts reports its last movement, for those who throw things.
    if (touch.IsDown() || step != Vector2(0)) pointer.data.delta = step;
    if (step == Vector2(0) || !pointer.dragged) return;

    if (!pointer.dragging) {
        // Measured from the press, so slow movement adds up: at 4 pixels a frame in a straight
        // line, the third frame, at 12, starts the drag. Its OnDrag still carries only that
        // frame's step of 4.
        if (glm::distance(touch.position, pointer.data.pressPosition) < DragThreshold) return;
        pointer.dragging = true;
        Send(pointer.dragged, &IPointerDragHandler::OnBeginDrag, pointer.data);
        // The click survives a drag only if one object handles press, click and drag. A button in
        // a draggable list loses its click and gets OnPointerUp now; clearing `pressed` keeps
        // Release from sending a second one.
        if (pointer.clicked != pointer.dragged || pointer.pressed != pointer.dragged) pointer.clicked = nullptr;
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, pointer.data);
        }
    }
    Send(pointer.dragged, &IPointerDragHandler::OnDrag, pointer.data);
}

void EventSystem::Release(const Pointer& pointer) {
    // Decided before OnPointerUp is sent, as its handlers may change what lies under the finger.
    // The finger must lift over the same click handler that it pressed.
    const bool clicks = pointer.clicked && !pointer.data.canceled &&
                        pointer.clicked == Nearest<IClickHandler>(TopmostAt(pointer.data.position));
    Send(pointer.pressed, &IPressHandler::OnPointerUp, pointer.data);
    if (clicks) Send(pointer.clicked, &IClickHandler::OnPointerClick, pointer.data);
    // A canceled drag ends here too; its handler can tell by `canceled`.
    if (pointer.dragging) Send(pointer.dragged, &IPointerDragHandler::OnEndDrag, pointer.data);
}

void EventSystem::TurnWheel() {
    const std::optional<WheelTurn> wheel = Input::Current().Wheel();
    SceneObject* under = wheel ? TopmostAt(wheel->position) : nullptr;
    if (!under) return;
    // The turn is used up by whatever canvas object lies under it, even if nothing there scrolls;
    // over no object it stays unconsumed.
    Input::Current().ConsumeWheel();
    Send(Nearest<IScrollHandler>(under), &IScrollHandler::OnScroll,
         {.position = wheel->position, .scroll = wheel->notches});
}

}  // namespace Vorlen::inline Engine
