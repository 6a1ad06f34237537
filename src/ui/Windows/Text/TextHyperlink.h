#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Opens the tapped link of the text on its object, if that is a web address.
class TextHyperlink final : public ElementBase, public IClickHandler {
public:
    void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace Vorlen::UI
