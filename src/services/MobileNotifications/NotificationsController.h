/*
 * Declares the notification scheduler with its two kinds of data: configs, which say what a type
 * shows, and a cache, which links a type to the id of its scheduled notification.
 */
#pragma once

#include "core/Interfaces/IMobileNotifications.h"
#include "engine/scene/Component.h"
#include "services/MobileNotifications/INotificationService.h"

namespace Vorlen::Platform {

// Set finds the config by its type, and takes the first when several share one.
struct NotificationConfig {
    MobileNotificationType type{};
    // A localisation key, translated when the notification is scheduled; a later change of
    // language does not alter it.
    std::string titleKey;
    std::string textKey;
    std::string custom_small_icon_id;
    std::string custom_large_icon_id;

    void Describe(Fields& fields);
};

/// The ids of the scheduled notifications, kept so that a later run can cancel them.
struct NotificationsCache {
    static constexpr std::string_view TypeName = "Vorlen.MobileNotifications.NotificationsCache";

    struct NotificationCache {
        MobileNotificationType type{};
        int32_t id = 0;

        void Describe(Fields& fields);
    };

    // Add through SetId, which keeps the types unique.
    std::vector<NotificationCache> notifications;

    std::optional<int32_t> TryGetId(MobileNotificationType type) const;
    void SetId(MobileNotificationType type, int32_t id);
    void Describe(Fields& fields) { fields.Add("notifications", notifications); }
};

/// Keeps one notification of each type scheduled.
class NotificationsController final : public Component, public IMobileNotifications {
public:
    void Describe(Fields& fields) override;

    void Init(IL10nManager& l10n, ILocalCacheManager& localCache) override;
    // Needs Init first. The time is in seconds since 1970, and a type without a config schedules
    // nothing.
    void Set(MobileNotificationType type, uint64_t time) override;

private:
    void OnCreate() override;

    Handle<INotificationService> service;
    std::vector<NotificationConfig> notificationConfigs;

    Handle<IL10nManager> l10NManager;
    Handle<ILocalCacheManager> localCacheManager;
    NotificationsCache notificationsCache;
};

}  // namespace Vorlen::Platform
