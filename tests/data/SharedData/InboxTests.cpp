/*
 * Checks how an inbox trims, orders, counts and stores its entries. Entry builds the input, and
 * Ids flattens an inbox into its ids in list order: defense logs, attack logs, then mail. The size
 * limits come from the settings given to Init, and the later tests also fill an inbox that has had
 * none.
 */
#include <gtest/gtest.h>

#include "data/SharedData/Config/GameSettingsInbox.h"
#include "data/SharedData/DTO/Inbox.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "engine/base/Serialisation.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {

namespace {

using enum InboxSection;

// The timestamp falls as the id grows, so sorting by time visibly reverses entries added in order
// of id: ids 2 and 3 get 98 and 97.
std::shared_ptr<InboxItem> Entry(InboxSection section, uint64_t id) {
    std::shared_ptr<InboxItem> item = std::make_shared<AttackLog>();
    if (section == Mail) item = std::make_shared<MailMessage>();
    item->section = section;
    item->id = id;
    item->timestamp = 100 - id;
    return item;
}

std::vector<uint64_t> Ids(const Inbox& inbox) {
    std::vector<uint64_t> ids;
    for (const auto& item : inbox.GetItems()) ids.push_back(item->id);
    return ids;
}

TEST(Inbox, TrimsEachSectionAndMovesAResentEntryLast) {
    Inbox inbox;
    inbox.Init(std::make_shared<GameSettingsInbox>(
        GameSettingsInbox{.battleLogsCacheSizeLimit = 2, .mailMessagesCacheSizeLimit = 1}));
    // Each list drops its first entries: defense logs 1, 2, 3 with a limit of 2 leave 2, 3, and
    // mail 8, 9 with a limit of 1 leaves 9.
    inbox.AddItems(
        {Entry(Mail, 8), Entry(Mail, 9), Entry(DefenseLogs, 1), Entry(DefenseLogs, 2), Entry(DefenseLogs, 3)});
    EXPECT_TRUE(inbox.AddItem(Entry(AttackLogs, 2)));
    EXPECT_EQ(Ids(inbox), (std::vector<uint64_t>{2, 3, 2, 9}));
    inbox.Sort();
    EXPECT_EQ(Ids(inbox), (std::vector<uint64_t>{3, 2, 2, 9}));
    // An id that its section already holds gives false, yet the entry still moves to the end.
    EXPECT_FALSE(inbox.AddItem(Entry(DefenseLogs, 3)));
    EXPECT_EQ(Ids(inbox), (std::vector<uint64_t>{2, 3, 2, 9}));

    LogCatcher log;
    EXPECT_FALSE(inbox.AddItem(Entry(None, 5)));
    EXPECT_EQ(log.Take("unknown message section: None"), 1);
    // Both lists hold an id 2, but a mask of two sections finds neither.
    EXPECT_FALSE(inbox.TryGet(2, AttackLogs | DefenseLogs));
}

TEST(Inbox, CountsUnreadEntriesOutsideTheMask) {
    Inbox inbox;
    inbox.AddItems({Entry(Mail, 1), Entry(Mail, 2), Entry(DefenseLogs, 1), Entry(AttackLogs, 1)});
    const auto held = inbox.GetItems<MailMessage>(Mail).at(0);
    EXPECT_TRUE(inbox.GetItems<AttackLog>(Mail).empty());
    inbox.MarkAsRead(1, Mail);
    // GetItems hands out the stored objects themselves, so a pointer taken earlier sees the
    // change.
    EXPECT_TRUE(held->read);
    EXPECT_EQ(inbox.GetUnreadMessagesCount(None), 3);
    EXPECT_EQ(inbox.GetUnreadMessagesCount(AttackLogs | DefenseLogs), 1);

    // Mail 2 and attack log 1 are still unread, but mail that is coming soon leaves the total,
    // though HasUnreadItems still reports it.
    inbox.Init(std::make_shared<GameSettingsInbox>(GameSettingsInbox{.mailMessagesComingSoon = true}));
    inbox.MarkAllAsRead(DefenseLogs);
    EXPECT_EQ(inbox.GetUnreadMessagesCount(None), 1);
    EXPECT_TRUE(inbox.HasUnreadItems(Mail));
    EXPECT_FALSE(inbox.HasUnreadItems(DefenseLogs));
}

TEST(Inbox, StoresItsThreeLists) {
    const Json stored = Json::Parse(R"({
        "defenseLogs": [{"read": true, "section": 2, "id": 1, "timestamp": 2, "ratingDelta": -3,
            "rating": {"total": 1, "attack": 2, "defense": 3, "best": 4},
            "enemy": {"nickname": "Ann", "level": 5, "avatarId": "fox", "race": {"raceId": "frontier"},
                "rating": {"total": 5, "attack": 6, "defense": 7, "best": 8}},
            "replayUrl": "u", "revengeState": 42, "victory": true, "units": [], "cards": [{"cardId": "rally"}]}],
        "attackLogs": [],
        "messages": [{"read": false, "section": 4, "id": 9, "timestamp": 8, "arguments": ["a"],
            "templateLink": {"mailTemplateId": "welcome"}}]})");
    EXPECT_EQ(ToJson(FromJson<Inbox>(stored)).Compact(), stored.Compact());

    LogCatcher log;
    const std::string text = stored.Compact();
    // One text breaks off inside an object, the other has a string where a number belongs.
    for (const std::string& damaged : {text.substr(0, 90), std::string(R"({"messages": [{"id": "nine"}]})")}) {
        EXPECT_TRUE(ParseJson<Inbox>(damaged).value_or(Inbox()).GetItems().empty()) << damaged;
    }
    EXPECT_EQ(log.Take("Can't read JSON"), 2);
}

}  // namespace

}  // namespace Vorlen::Testing
