/*
 * Schedules notifications by type and remembers their ids between runs. OnCreate prepares the
 * service; Init then supplies the translations and loads the ids of an earlier run. Set depends on
 * both: it cancels the type's pending notification, schedules a new one from the matching config,
 * and saves the new id.
 */
#include "services/MobileNotifications/NotificationsController.h"

#include "core/Interfaces/IL10nManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(NotificationsController);

namespace {

// Used both to register the channel and to schedule. The two must agree, since Android ties a
// notification to its channel by this id.
constexpr const char* channelId = "channel_vorlen";
constexpr const char* channelName = "Vorlen Channel";

}  // namespace

void NotificationConfig::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("titleKey", titleKey);
    fields.Required("textKey", textKey);
    fields.Add("custom_small_icon_id", custom_small_icon_id);
    fields.Add("custom_large_icon_id", custom_large_icon_id);
}

void NotificationsCache::NotificationCache::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("id", id);
}

// Empty for a type that has no remembered id.
std::optional<int32_t> NotificationsCache::TryGetId(MobileNotificationType type) const {
    const auto found = std::ranges::find(notifications, type, &NotificationCache::type);
    return found != notifications.end() ? std::optional(found->id) : std::nullopt;
}

void NotificationsCache::SetId(MobileNotificationType type, int32_t id) {
    // Removing the old entry first keeps one id for each type: with A as 7 and B as 9, setting A
    // to 12 leaves B as 9 and A as 12.
    std::erase_if(notifications, [type](const NotificationCache& each) { return each.type == type; });
    notifications.push_back({type, id});
}

void NotificationsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("service", service);
    fields.Add("notificationConfigs", notificationConfigs);
}

void NotificationsController::OnCreate() {
    service->Initialize({channelId, channelName, "Generic notifications", 4});
    // Comes after Initialize, because the desktop service loads its schedule there and would
    // otherwise have nothing to remove.
    service->CancelAllDisplayed();
    service->OnNotificationReceived.Add(this, [this](const Notification& received) { service->Cancel(received.id); });
}

void NotificationsController::Init(IL10nManager& l10n, ILocalCacheManager& localCache) {
    l10NManager = &l10n;
    localCacheManager = &localCache;
    if (const auto launch = service->LaunchNotification()) {
        Log::Info("app opened from notification: id {0} from channel {1}, intent data is: {2}", launch->id,
                  launch->channel, launch->intentData);
    }
    service->OnNotificationReceived.Add(this, [](const Notification& received) {
        Log::Info("Notification received : {0}\n\n Notification received: \n .Title: {1}\n .Body: {2}\n .Channel: {3}",
                  received.id, received.title, received.text, received.channel);
    });
    // Must happen before the first Set, which could not otherwise find and cancel what an earlier
    // run scheduled.
    notificationsCache = localCache.Load<NotificationsCache>();
}

void NotificationsController::Set(MobileNotificationType type, uint64_t time) {
    // Done before the config is looked up, so a type without a config still has its pending
    // notification cancelled.
    if (const auto pending = notificationsCache.TryGetId(type)) service->Cancel(*pending);
    const auto config = std::ranges::find(notificationConfigs, type, &NotificationConfig::type);
    if (config == notificationConfigs.end()) return;

    // Seconds since 1970. A past time is not refused here; the desktop service reports such a
    // notification at its next update.
    const auto fireTime = static_cast<int64_t>(time);
    const int32_t id = service->Schedule({
        .channel = channelId,
        .title = l10NManager->GetText(config->titleKey),
        .text = l10NManager->GetText(config->textKey),
        .fireTime = fireTime,
        .smallIcon = config->custom_small_icon_id,
        .largeIcon = config->custom_large_icon_id,
        .intentData = Format("type:{0} time:{1}", type, LocalText("%m/%d/%Y %H:%M:%S", fireTime)),
    });
    // The service chooses the id, so it can be remembered only after scheduling. Saving it at once
    // lets the next run cancel this notification.
    notificationsCache.SetId(type, id);
    localCacheManager->Save(notificationsCache, true);
}

}  // namespace Vorlen::Platform
