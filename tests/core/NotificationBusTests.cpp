/*
 * Checks that the notification bus keeps one flag per id, whether a full name or a type with its
 * id asks for it first, and that debugging logs the flags.
 */
#include "core/NotificationBus/NotificationBus.h"
#include "core/support/ServicesTest.h"

namespace Vorlen::Testing {
namespace {

using NotificationBusTest = ServicesTest;

TEST_F(NotificationBusTest, EachIdHasAFlagOfItsOwnWhoeverNamesItFirst) {
    auto& bus = AddService<INotificationBus, NotificationBus>();
    int raises = 0;
    // Subscribing before the flag is set must reach the same flag: "b" turns true once, its repeat
    // raises nothing, and "a" is separate.
    Services::NotificationBus().GetEvent("UnitUpgradeAvailable_b_Level").OnValueChanged.Add(this, [&] { ++raises; });
    for (const auto& [id, value] : {std::pair{"a", false}, {"b", true}, {"b", true}}) {
        bus.Set(NotificationType::UnitUpgradeAvailable_UnitID_Level, NotificationTypePlaceholder::UnitID, id, value);
    }
    bus.Set(NotificationType::AnyQuestAvailable, true);
    EXPECT_EQ(raises, 1);

    bus.debug = true;
    RunFrames(2);
    // One message, whose line breaks the log writes as escapes, as it does with every message.
    EXPECT_EQ(
        log.Take(
            R"(UnitUpgradeAvailable_b_Level: True\nUnitUpgradeAvailable_a_Level: False\nAnyQuestAvailable: True\n)"),
        1);
}

}  // namespace
}  // namespace Vorlen::Testing
