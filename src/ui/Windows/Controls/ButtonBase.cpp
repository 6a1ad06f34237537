/*
 * Drives a button whose text, icon, price and badge may each be absent. Missing parts are skipped
 * quietly, except when a text is to be set, which logs an error. Clear brings the button back to a
 * usable state without a handler, so Initialize can set it up again.
 */
#include "ui/Windows/Controls/ButtonBase.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ButtonBase);

void ButtonBase::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("button", button);
    fields.Add("buttonText", buttonText);
    fields.Add("textColorEnabled", textColorEnabled);
    fields.Add("textColorDisabled", textColorDisabled);
    fields.Add("resourceIndicatorRoot", resourceIndicatorRoot);
    fields.Add("resourceIcon", resourceIcon);
    fields.Add("notificationIcon", notificationIcon);
}

void ButtonBase::InitializeWithLocalizedText(const std::string& text) {
    if (buttonText) return buttonText->SetText(text);
    Log::Error("Button text is null, can't set text {0} for button {1}", text, GetObject().Name());
}

void ButtonBase::SetEnabled(bool usable) {
    button->SetInteractable(usable);
    // The text has its own two colours, so it has to be switched along with the button.
    if (buttonText) buttonText->SetColor(usable ? textColorEnabled : textColorDisabled);
}

void ButtonBase::HideResourceCounter() {
    if (resourceIndicatorRoot) resourceIndicatorRoot->SetActive(false);
}

void ButtonBase::SetNotificationIcon(bool visible) {
    if (notificationIcon) notificationIcon->SetActive(visible);
}

void ButtonBase::Clear() {
    SetEnabled(true);
    // Drops the old handler, so a reused button can't trigger its former action.
    buttonListener.Clear();
    if (buttonText) buttonText->SetText({});
    if (resourceIcon) resourceIcon->SetSprite(nullptr);
    HideResourceCounter();
}

}  // namespace Vorlen::UI
