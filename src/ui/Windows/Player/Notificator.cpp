/*
 * Links a badge to one flag of the notification bus. Types with a placeholder in their name need
 * an id to find their flag: OnCreate takes it from a personalizer above and follows its changes,
 * and each new id sends Refresh to another flag. SetRaised stores the flag's value, and ShowBadge
 * combines it with the other notificators on the object.
 */
#include "ui/Windows/Player/Notificator.h"

#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/INotificationPersonalizer.h"
#include "core/NotificationBus/NotificationBus.h"
#include "core/Services.h"
#include "core/StatefulEvent/StatefulEvent.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Notificator);

void Notificator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("notificationType", notificationType);
    fields.Required("notificatorObject", notificatorObject);
}

void Notificator::Refresh(const std::string& personalValue) {
    flagChanges.Cancel();
    const auto placeholder = Placeholder();
    // Without an id there is no flag to follow, so the badge is lowered and the old subscription
    // stays cancelled.
    if (placeholder && personalValue.empty()) return SetRaised(false);

    IStatefulEvent<bool>& flag = Services::NotificationBus().GetEvent(
        placeholder ? NotificationBus::KeyOf(notificationType, *placeholder, personalValue)
                    : EnumName(notificationType));
    flagChanges = flag.OnValueChanged.Add(this, &Notificator::SetRaised);
    SetRaised(flag.Value());
}

void Notificator::OnCreate() {
    IStatefulEvent<std::string>* id = nullptr;
    if (const auto placeholder = Placeholder()) {
        if (auto* personalizer = GetComponentInParent<INotificationPersonalizer>()) {
            id = personalizer->GetPlaceholderValue(*placeholder);
        } else {
            Log::Error("notificator of type {0} requires personalizator of type {1}", notificationType, *placeholder);
        }
    }
    if (id) id->OnValueChanged.Add(this, &Notificator::Refresh);
    Refresh(id ? id->Value() : "");
}

std::optional<NotificationTypePlaceholder> Notificator::Placeholder() const {
    for (const auto placeholder : {NotificationTypePlaceholder::UnitID, NotificationTypePlaceholder::InstanceID}) {
        // A type takes the placeholder whose name its own name contains, so renaming a value of
        // either enum can change which flag is followed.
        if (EnumName(notificationType).find(EnumName(placeholder)) != std::string::npos) return placeholder;
    }
    return {};
}

void Notificator::SetRaised(bool isRaised) {
    raised = isRaised;
    ShowBadge();
}

void Notificator::ShowBadge() {
    const auto wantsBadge = [](const Notificator* each) { return each->IsEnabled() && each->raised; };
    // Asks the notificators on the object together, so one whose flag drops doesn't hide a badge
    // that another still needs.
    if (notificatorObject) notificatorObject->SetActive(std::ranges::any_of(GetComponents<Notificator>(), wantsBadge));
}

}  // namespace Vorlen::UI
