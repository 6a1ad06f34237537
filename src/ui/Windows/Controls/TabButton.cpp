/*
 * Presents one `ITab` as a button. `Init` stores the tab, which the other methods then ask for its
 * state, so it has to come first. The notification mark follows a flag of the notification bus
 * through a subscription that lasts until it is replaced or `Clear` is called.
 */
#include "ui/Windows/Controls/TabButton.h"

#include "core/Interfaces/INotificationBus.h"
#include "core/Services.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TabButton);

void TabButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("normalPreset", normalPreset);
    fields.Add("selectedPreset", selectedPreset);
    fields.Add("lockedPreset", lockedPreset);
    fields.Required("background", background);
    fields.Required("titleText", titleText);
    fields.Required("iconImage", iconImage);
    fields.Required("button", button);
    fields.Required("notificator", notificator);
    fields.Add("windowRectTransform", windowRectTransform);
}

void TabButton::Preset::Describe(Fields& fields) {
    fields.Required("fgColor", fgColor);
    fields.Required("bgColor", bgColor);
}

void TabButton::Init(int newIndex, std::shared_ptr<const ITab> newTab) {
    index = newIndex;
    tab = std::move(newTab);
    titleText->SetText(Localized(tab->GetTabNameKey()));
    // A tab without an icon leaves the image as it was.
    if (auto icon = tab->GetTabIcon()) {
        iconImage->SetSprite(std::move(icon));
        iconImage->GetObject().SetActive(true);
    }
    // Starts hidden, as a tab without a notification type has no flag that would set the mark.
    SetNotificatorActive(false);
    if (const auto type = tab->GetNotificationType()) SetNotification(*type);
}

void TabButton::SetSelected(bool selected) {
    // Coming soon outranks selected, so such a tab keeps the locked colours even if it is chosen
    // from code.
    const Preset& preset = tab->IsComingSoon() ? lockedPreset : selected ? selectedPreset : normalPreset;
    titleText->SetColor(preset.fgColor);
    iconImage->SetColor(preset.fgColor);
    background->SetColor(preset.bgColor);
}

void TabButton::SetNotification(NotificationType type) {
    // Lets go of the previous flag, so that two can't drive the same mark.
    notification.Cancel();
    IStatefulEvent<bool>& flag = Services::NotificationBus().GetEvent(EnumName(type));
    notification = flag.OnValueChanged.Add(this, &TabButton::SetNotificatorActive);
    // The subscription reports later changes, so the present value is applied by hand.
    SetNotificatorActive(flag.Value());
}

void TabButton::Click() {
    // A tab that is coming soon answers with a tooltip and raises nothing, so a press can't select
    // it.
    if (!tab->IsComingSoon()) return OnClick.Raise(index);
    TooltipsController::ShowTooltip(windowRectTransform.Get(), GetRect(), {}, Localized("#coming_soon"));
}

}  // namespace Vorlen::UI
