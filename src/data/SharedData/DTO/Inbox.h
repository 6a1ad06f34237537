#pragma once

#include "data/SharedData/Config/GameSettingsInbox.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The player's defence logs, attack logs and mail. Entries are shared: whoever holds one sees it turn read.
class Inbox {
public:
    static constexpr std::string_view TypeName = "Vorlen.SharedData.DTO.Inbox";

    using Item = std::shared_ptr<const InboxItem>;

    /// Gives the limits. Until then the default ones hold.
    void Init(std::shared_ptr<const GameSettingsInbox> value) { settings = std::move(value); }
    void Clear();

    /// Appends the item to its section, in place of any with its id, and trims. True when it replaced none.
    bool AddItem(const std::shared_ptr<InboxItem>& item);
    void AddItems(const std::vector<std::shared_ptr<InboxItem>>& items);
    /// Drops entries from the front of each section that is over its limit.
    void TrimSize();
    /// Oldest first.
    void Sort();

    /// The defence logs, then the attack logs, then the mail.
    std::vector<Item> GetItems() const;

    /// These take one section; a mask of several has no entries. Entries that are no `T` are left out.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetItems(InboxSection section) const {
        std::vector<std::shared_ptr<const T>> items;
        for (const auto& item : EntriesOf(section)) {
            if (auto entry = std::dynamic_pointer_cast<const T>(item)) items.push_back(std::move(entry));
        }
        return items;
    }
    int32_t GetItemsCount(InboxSection section) const;
    Item TryGet(uint64_t id, InboxSection section) const;
    void MarkAsRead(uint64_t id, InboxSection section);
    void MarkAllAsRead(InboxSection section);
    bool HasUnreadItems(InboxSection section) const;

    int32_t GetUnreadMessagesCount(InboxSection exceptionsMask) const;

    void Describe(Fields& fields);

private:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    List<InboxItem> EntriesOf(InboxSection section) const;

    List<AttackLog> defenseLogs;
    List<AttackLog> attackLogs;
    List<MailMessage> messages;
    std::shared_ptr<const GameSettingsInbox> settings = std::make_shared<GameSettingsInbox>();
};

}  // namespace Vorlen::inline Data
