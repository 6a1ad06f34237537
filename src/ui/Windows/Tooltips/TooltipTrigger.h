#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Shows a tooltip when its object is tapped.
class TooltipTrigger final : public Component, public IClickHandler, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    void SetLocalizationKey(std::string key, const auto&... parameters) {
        defaultL10n = std::move(key);
        args = {ToText(parameters)...};
    }

    void OnPointerClick(const PointerEventData& pointer) override;
    // Taking the press keeps a button around it from sinking in.
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}

private:
    std::string defaultL10n = "#coming_soon";
    Handle<SceneObject> textProvider;
    Handle<RectTransform> windowRectTransform;
    std::vector<std::string> args;
};

}  // namespace Vorlen::UI
