#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

struct Touch;

/// Turns touches into the pointer events of all canvases. Deactivating it switches them off; a finger that is down
/// meanwhile goes on, or is taken as cancelled, when it comes back.
class EventSystem final : public Component {
public:
    /// The active one, or null.
    static EventSystem* Current();

    /// The object last pressed, which has the keyboard if it is an input field.
    SceneObject* Selected() const { return selected.Get(); }
    void SetSelected(SceneObject* object) { selected = object; }

private:
    struct Pointer {
        PointerEventData data;
        Handle<SceneObject> pressed;
        Handle<SceneObject> clicked;
        Handle<SceneObject> dragged;
        bool dragging = false;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Press(const Touch& touch);
    void Move(Pointer& pointer, const Touch& touch);
    void Release(const Pointer& pointer);
    void TurnWheel();

    std::vector<Pointer> pointers;
    Handle<SceneObject> selected;
};

}  // namespace Vorlen::inline Engine
