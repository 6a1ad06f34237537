#pragma once

#include "engine/canvas/Widgets/Selectable.h"

namespace Vorlen::inline Engine {

/// A control that a tap switches on and off. Its `checkmark` is active while it is on.
class Toggle final : public Selectable, public IClickHandler {
public:
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& pointer) override;

private:
    void OnCreate() override { SetIsOnWithoutNotify(isOn); }

    bool isOn = false;
    Handle<SceneObject> checkmark;
};

}  // namespace Vorlen::inline Engine
