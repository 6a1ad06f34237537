#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "ui/Windows/Tooltips/Tooltip.h"

namespace Vorlen::UI {

/// Owns the one tooltip that all windows share, and takes it to where it is needed.
class TooltipsController final : public Component {
public:
    /// Made on first use, and again after it has gone down with a window.
    static TooltipsController& Instance();

    /// Keeps it inside `windowRect`, or without one inside the target's canvas.
    static void ShowTooltip(RectTransform* windowRect, RectTransform& targetRect,
                            const std::optional<std::string>& titleText, const std::string& descriptionText);
    static void ShowTooltipForHudElement(RectTransform& targetRect, const std::optional<std::string>& titleText,
                                         const std::string& descriptionText) {
        ShowTooltip(nullptr, targetRect, titleText, descriptionText);
    }

    void Describe(Fields& fields) override;

private:
    Handle<Tooltip> tooltip;
};

}  // namespace Vorlen::UI
