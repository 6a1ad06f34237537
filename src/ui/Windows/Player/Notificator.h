#pragma once

#include "data/SharedData/NotificationType.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Shows a badge while a flag of the notification bus is set. Several on one object share their badge.
class Notificator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows the flag of that unit or building; the id counts only for a type with a placeholder.
    void Refresh(const std::string& personalValue);

private:
    void OnCreate() override;
    void OnEnable() override { ShowBadge(); }
    void OnDisable() override { ShowBadge(); }

    std::optional<NotificationTypePlaceholder> Placeholder() const;
    void SetRaised(bool isRaised);
    void ShowBadge();

    NotificationType notificationType{};
    Handle<SceneObject> notificatorObject;

    bool raised = false;
    Subscription flagChanges;
};

}  // namespace Vorlen::UI
