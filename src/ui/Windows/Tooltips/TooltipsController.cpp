/*
 * Creates the shared tooltip on demand and moves it to the window that needs it. Each request
 * places the controller first, then fills the tooltip and shows it, because the tooltip is
 * positioned within the controller's rectangle.
 */
#include "ui/Windows/Tooltips/TooltipsController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TooltipsController);

void TooltipsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("tooltip", tooltip);
}

TooltipsController& TooltipsController::Instance() {
    struct Shared {
        Handle<TooltipsController> instance;
    };
    // Kept with the current world. The handle turns empty when the controller is destroyed, which
    // leads to a fresh clone below.
    auto& instance = World::Current().System<Shared>().instance;
    if (!instance)
        instance = Resources::Load<Template>("TooltipsController")->Root().Clone()->GetComponent<TooltipsController>();
    return *instance;
}

void TooltipsController::ShowTooltip(RectTransform* windowRect, RectTransform& targetRect,
                                     const std::optional<std::string>& titleText, const std::string& descriptionText) {
    if (!windowRect) windowRect = &RectTransform::Of(*Handle(targetRect.GetComponentInParent<Canvas>()));
    TooltipsController& controller = Instance();
    RectTransform& container = RectTransform::Of(controller);
    RectLayoutUtil::SnapToParent(container, *windowRect);
    // Puts it after the window's other children, so that they do not cover the tooltip.
    controller.GetObject().SetAsLastSibling();
    controller.tooltip->Initialize(targetRect, container, titleText, descriptionText);
    controller.tooltip->Show();
}

}  // namespace Vorlen::UI
