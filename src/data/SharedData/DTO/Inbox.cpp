/*
 * Keeps three lists of shared entries, two of battle logs and one of mail, and picks the list by
 * an entry's section. Additions go through Append and then TrimSize, so a list's order decides
 * what is dropped first. Queries and read marks go through EntriesOf, which hands out a fresh list
 * of pointers to the same entries.
 */
#include "data/SharedData/DTO/Inbox.h"

#include <algorithm>

#include "engine/base/Log.h"

// Lets the lists hold their entries by pointer while the JSON holds them by value. It has to be
// declared before Describe uses those lists. Reading makes a new entry each time, so pointers held
// from before keep the old one; writing dereferences the pointer, which must not be null.
template <std::derived_from<Vorlen::InboxItem> T>
requires(!std::is_const_v<T>) struct Vorlen::Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& item, const Json& json, ContentReader* content) {
        item = std::make_shared<T>();
        Codec<T>::Read(*item, json, content);
    }
    static Json Write(const std::shared_ptr<T>& item) { return Codec<T>::Write(*item); }
};

namespace Vorlen::inline Data {

namespace {

/// Whether the item is new to the list.
template <class T>
bool Append(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    // The erase comes before the move below, since the lambda still reads item->id. An entry that
    // is replaced loses its place and its read flag: the new one goes to the end with its own
    // flag.
    const size_t replaced = std::erase_if(list, [&](const auto& each) { return each->id == item->id; });
    list.push_back(std::move(item));
    return replaced == 0;
}

void KeepLast(auto& list, int32_t limit) {
    // The size is signed, so a list below its limit gives a negative excess and stays whole. With
    // 105 entries and a limit of 100 the first 5 go; a negative limit counts as 0 and empties the
    // list.
    const auto excess = std::ssize(list) - std::max(limit, 0);
    if (excess > 0) list.erase(list.begin(), list.begin() + excess);
}

}  // namespace

void Inbox::Clear() {
    defenseLogs.clear();
    attackLogs.clear();
    messages.clear();
}

// The item must not be null, as its section is read even on the error path. Both its type and its
// section have to fit: a MailMessage marked as AttackLogs is logged and not stored.
bool Inbox::AddItem(const std::shared_ptr<InboxItem>& item) {
    const auto mail = std::dynamic_pointer_cast<MailMessage>(item);
    const auto log = std::dynamic_pointer_cast<AttackLog>(item);
    bool isNew = false;
    if (mail && item->section == InboxSection::Mail) {
        isNew = Append(messages, mail);
    } else if (log && item->section == InboxSection::DefenseLogs) {
        isNew = Append(defenseLogs, log);
    } else if (log && item->section == InboxSection::AttackLogs) {
        isNew = Append(attackLogs, log);
    } else {
        Log::Error("unknown message section: {0}", item->section);
    }
    // Runs after the append, so with a limit of 0 the new item is dropped at once and the result
    // is still true.
    TrimSize();
    return isNew;
}

void Inbox::AddItems(const std::vector<std::shared_ptr<InboxItem>>& items) {
    for (const auto& item : items) AddItem(item);
}

void Inbox::TrimSize() {
    // Both sections of logs use the same limit, but each is counted by itself.
    KeepLast(defenseLogs, settings->battleLogsCacheSizeLimit);
    KeepLast(attackLogs, settings->battleLogsCacheSizeLimit);
    KeepLast(messages, settings->mailMessagesCacheSizeLimit);
}

// Entries with equal timestamps keep their order of arrival. Trimming takes from the front, so
// after a sort it removes the oldest.
void Inbox::Sort() {
    std::ranges::stable_sort(defenseLogs, {}, &InboxItem::timestamp);
    std::ranges::stable_sort(attackLogs, {}, &InboxItem::timestamp);
    std::ranges::stable_sort(messages, {}, &InboxItem::timestamp);
}

std::vector<Inbox::Item> Inbox::GetItems() const {
    std::vector<Item> items(defenseLogs.begin(), defenseLogs.end());
    items.insert(items.end(), attackLogs.begin(), attackLogs.end());
    items.insert(items.end(), messages.begin(), messages.end());
    return items;
}

int32_t Inbox::GetItemsCount(InboxSection section) const {
    return static_cast<int32_t>(EntriesOf(section).size());
}

Inbox::Item Inbox::TryGet(uint64_t id, InboxSection section) const {
    for (const auto& item : EntriesOf(section)) {
        if (item->id == id) return item;
    }
    return nullptr;
}

// The list is a copy but its pointers are not const, so the flag is set on the stored entry
// itself.
void Inbox::MarkAsRead(uint64_t id, InboxSection section) {
    for (const auto& item : EntriesOf(section)) {
        if (item->id == id) item->read = true;
    }
}

void Inbox::MarkAllAsRead(InboxSection section) {
    for (const auto& item : EntriesOf(section)) item->read = true;
}

bool Inbox::HasUnreadItems(InboxSection section) const {
    // An empty section, or a mask of several, has nothing unread, since all_of holds for an empty
    // list.
    return !std::ranges::all_of(EntriesOf(section), &InboxItem::read);
}

int32_t Inbox::GetUnreadMessagesCount(InboxSection exceptionsMask) const {
    const InboxSection skipped =
        settings->mailMessagesComingSoon ? exceptionsMask | InboxSection::Mail : exceptionsMask;
    // An entry counts if its section adds a bit to the mask. With AttackLogs and Mail skipped the
    // mask is 5: a defence log gives 5 | 2 = 7 and counts, while mail gives 5 | 4 = 5 and does
    // not.
    return static_cast<int32_t>(std::ranges::count_if(
        GetItems(), [&](const Item& item) { return !item->read && (skipped | item->section) != skipped; }));
}

// Converts the pointers to the base type, which takes a new vector for each call. Adding to or
// erasing from the result leaves the inbox unchanged.
Inbox::List<InboxItem> Inbox::EntriesOf(InboxSection section) const {
    switch (section) {
        case InboxSection::DefenseLogs:
            return {defenseLogs.begin(), defenseLogs.end()};
        case InboxSection::AttackLogs:
            return {attackLogs.begin(), attackLogs.end()};
        case InboxSection::Mail:
            return {messages.begin(), messages.end()};
        default:
            return {};
    }
}

// The settings are not among the fields, so the limits come from Init or the defaults and not from
// the data.
void Inbox::Describe(Fields& fields) {
    fields.Add("defenseLogs", defenseLogs);
    fields.Add("attackLogs", attackLogs);
    fields.Add("messages", messages);
}

}  // namespace Vorlen::inline Data
