#pragma once

#include <unordered_map>

#include "core/Interfaces/INotificationBus.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {

/// Keeps the badge flags until the application restarts.
class NotificationBus final : public Component, public INotificationBus {
public:
    /// The key of one unit's or building's flag.
    static std::string KeyOf(NotificationType type, NotificationTypePlaceholder placeholder, std::string_view id);

    void Describe(Fields& fields) override;

    IStatefulEvent<bool>& GetEvent(const std::string& key) override { return Find(key); }
    void Set(NotificationType type, bool value) override;
    void Set(NotificationType type, NotificationTypePlaceholder placeholder, const std::string& replacementValue,
             bool value) override;
    void Set(const std::string& key, bool value);

    /// When set, the next frame logs every flag, once.
    bool debug = false;

private:
    void OnUpdate() override;
    StatefulEventInt<bool>& Find(const std::string& key);

    std::unordered_map<std::string, StatefulEventInt<bool>> bus;
    std::vector<std::string> keysByFirstUse;
};

}  // namespace Vorlen::inline Core
