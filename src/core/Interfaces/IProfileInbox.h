#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The player's battle logs and mail. Which of them are read is known to this device only.
class IProfileInbox {
public:
    Event<std::shared_ptr<const InboxItem>> OnNewMessageReceived;

    virtual ~IProfileInbox() = default;

    /// The defence logs, then the attack logs, then the mail. An item that is held sees itself turn read.
    virtual std::vector<std::shared_ptr<const InboxItem>> GetInboxItems() const = 0;
    virtual int32_t GetAllUnreadMessagesCount(InboxSection exceptionsMask) const = 0;
    virtual void MarkAllAsRead(InboxSection section) = 0;
    /// An unread mail is opened on the server and yields its rewards.
    virtual IPromise<std::vector<Drop>> Read(const InboxItem& inboxItem) = 0;
};

}  // namespace Vorlen::inline Core
