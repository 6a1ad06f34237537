/*
 * Answers a tap by choosing a title and text and handing them, with its own rectangle, to the
 * shared tooltip controller.
 */
#include "ui/Windows/Tooltips/TooltipTrigger.h"

#include "core/Interfaces/ITooltipTextProvider.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TooltipTrigger);

void TooltipTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultL10n", defaultL10n);
    fields.Add("textProvider", textProvider);
    fields.Add("windowRectTransform", windowRectTransform);
    fields.Add("args", args);
}

void TooltipTrigger::OnPointerClick(const PointerEventData&) {
    const auto* provider = textProvider ? textProvider->GetComponent<ITooltipTextProvider>() : nullptr;
    // The trigger's own object is searched only if a provider object is set but lacks the
    // component. With none set, the default key is used.
    if (textProvider && !provider) provider = GetComponent<ITooltipTextProvider>();

    const auto title = provider ? provider->GetTooltipTitleText() : std::nullopt;
    // The arguments fill in the default text only; a provider's text is taken as it comes.
    const std::string text = provider ? provider->GetTooltipText() : FormatTexts(Localized(defaultL10n), args);
    TooltipsController::ShowTooltip(windowRectTransform.Get(), RectTransform::Of(*this), title, text);
}

}  // namespace Vorlen::UI
