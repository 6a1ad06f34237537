/*
 * Refresh reads the unread count anew, writes it into the text and hides the badge at zero. It
 * runs on enable and on each new message.
 */
#include "core/Interfaces/IProfileInbox.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A badge that counts unread mail and defence logs.
class InboxNotificator final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("notificator", notificator);
        fields.Required("amounText", amounText);
    }

    void Clear() override { listening.Cancel(); }

private:
    void OnCreate() override {
        // Subscribed from creation until Clear rather than while enabled, so a message that
        // arrives while the element is off still updates the badge.
        listening = Services::ProfileManager().Inbox().OnNewMessageReceived.Add(this, [this] { Refresh(); });
    }

    void OnEnable() override { Refresh(); }

    void Refresh() {
        const int32_t count = Services::ProfileManager().Inbox().GetAllUnreadMessagesCount(InboxSection::AttackLogs);
        amounText->SetText(std::to_string(count));
        notificator->SetActive(count > 0);
    }

    Handle<SceneObject> notificator;
    Handle<Text> amounText;

    Subscription listening;
};

VORLEN_COMPONENT(InboxNotificator);

}  // namespace Vorlen::UI
