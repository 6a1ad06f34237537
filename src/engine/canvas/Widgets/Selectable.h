#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// A control. All that is drawn below it sinks in while it is pressed, and turns grey while it is not interactable.
class Selectable : public Component, public IPressHandler, public IPaintEffect {
public:
    void Describe(Fields& fields) override;

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool usable) { interactable = usable; }
    /// Whether its own flag and all groups above it let it be used.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEventData&) override { pressed = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed = false; }

protected:
    void OnDisable() override { pressed = false; }

private:
    void Apply(Painter& painter) const override;

    bool interactable = true;
    Color pressedTint;
    float pressedScale = 1;
    Color disabledTint;
    float disabledGray = 0;

    bool pressed = false;
};

}  // namespace Vorlen::inline Engine
