#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

/// A text that tells which of its links was tapped.
class ClickableText final : public Text, public IClickHandler {
public:
    /// The link's id, and the point of the screen that was tapped.
    Event<std::string, Vector2> OnLinkClick;

    void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace Vorlen::UI
