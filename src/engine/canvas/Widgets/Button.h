#pragma once

#include "engine/canvas/Widgets/Selectable.h"

namespace Vorlen::inline Engine {

/// Raises `OnClick` when it is tapped while interactable.
class Button : public Selectable, public IClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace Vorlen::inline Engine
