#include "engine/base/Random.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/Component.h"
#include "services/MobileNotifications/INotificationService.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

/// A desktop shows no notifications. This keeps the scheduled ones in a file of the data folder, and reports those that
/// fall due.
class DesktopNotifications final : public Component, public INotificationService {
public:
    void Initialize(const NotificationChannel&) override {
        try {
            scheduled = FromJson<std::vector<Notification>>(Json::Parse(ReadFromDataFolder(FileName)));
        } catch (const JsonError&) {
            scheduled.clear();
        }
    }

    void CancelAllDisplayed() override {
        if (std::erase_if(scheduled, IsDue) > 0) Store();
    }

    int32_t Schedule(Notification notification) override {
        // Never an id that the game may still remember for another.
        notification.id = Random::Range(1, INT32_MAX);
        scheduled.push_back(notification);
        Store();
        return notification.id;
    }

    void Cancel(int32_t id) override {
        if (std::erase_if(scheduled, [id](const Notification& each) { return each.id == id; }) > 0) Store();
    }

    std::optional<Notification> LaunchNotification() const override { return std::nullopt; }

private:
    static constexpr std::string_view FileName = "scheduled_notifications.json";

    static bool IsDue(const Notification& notification) { return notification.fireTime <= Time::Utc(); }

    void OnUpdate() override {
        const auto due = std::ranges::find_if(scheduled, IsDue);
        if (due == scheduled.end()) return;
        const Notification received = *due;
        Cancel(received.id);
        OnNotificationReceived.Raise(received);
    }

    void Store() const { WriteToDataFolder(FileName, ToJson(scheduled).Pretty()); }

    std::vector<Notification> scheduled;
};

VORLEN_COMPONENT(DesktopNotifications);

}  // namespace Vorlen::Platform
