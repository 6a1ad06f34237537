#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

/// A text that tells which of its links was tapped.
class ClickableText final : public Text, public IClickHandler {
public:
    Event<std::string> OnLinkClick;

    void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace Vorlen::UI
