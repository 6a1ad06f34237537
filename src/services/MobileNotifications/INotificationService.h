#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"

namespace Vorlen::Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 0;
};

struct Notification {
    int32_t id = 0;  ///< Given by the service.
    std::string channel;
    std::string title;
    std::string text;
    int64_t fireTime = 0;  ///< Seconds since 1970.
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;

    void Describe(Fields& fields) {
        fields.Add("id", id);
        fields.Add("channel", channel);
        fields.Add("title", title);
        fields.Add("text", text);
        fields.Add("fireTime", fireTime);
        fields.Add("smallIcon", smallIcon);
        fields.Add("largeIcon", largeIcon);
        fields.Add("intentData", intentData);
    }
};

/// The platform's local notifications.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// For one that falls due while the game runs.
    Event<Notification> OnNotificationReceived;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual int32_t Schedule(Notification notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    /// The one through which the game was opened.
    virtual std::optional<Notification> LaunchNotification() const = 0;
};

}  // namespace Vorlen::Platform
