/*
 * Places single interface elements on an empty window and checks what they show and how they react
 * to taps, drags and passing time. Each test calls StartOnEmptyWindow first, puts elements down
 * with Place, then reads texts, rectangles and colours or collects events in local variables.
 * AddBadge and Portrait build the notification badge that content would otherwise supply; the test
 * of badges and locks joins them with the notification bus, the profile and the test server.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/INotificationPersonalizer.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/ElementTest.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Controls/CostResourceIcon.h"
#include "ui/Windows/Controls/PageScroll.h"
#include "ui/Windows/Effects/FlyingImageAnimation.h"
#include "ui/Windows/Inbox/ReplayButton.h"
#include "ui/Windows/Player/LockedByPlayerLevel.h"
#include "ui/Windows/Player/Notificator.h"
#include "ui/Windows/Player/PlayerInfo.h"
#include "ui/Windows/Quests/QuestRewardInfo.h"
#include "ui/Windows/Rewards/DropIcon.h"
#include "ui/Windows/Rewards/DropRangeInfo.h"
#include "ui/Windows/Text/CustomProgressBar.h"
#include "ui/Windows/Text/DateText.h"
#include "ui/Windows/Text/DeltaText.h"
#include "ui/Windows/Text/TimePassedText.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;

using SharedElementShots = ElementTest;

/// Gives an inactive object one more notificator, as content would, and answers the badge that they share.
SceneObject& AddBadge(SceneObject& owner, NotificationType type) {
    // The first notificator creates the badge and a later one finds it, so that several types
    // switch the same object.
    SceneObject* badge = owner.Find("Badge") ? owner.Find("Badge") : SceneObject::Create("Badge", &owner);
    const Fields fields = Fields::Of(*owner.AddComponent<UI::Notificator>());
    const auto field = [&](std::string_view name) {
        // The name must be that of an existing field, and the casts below must match the field's
        // type exactly, as the value is reached through an untyped pointer.
        return std::ranges::find(fields.All(), name, &Fields::Field::name)->value;
    };
    *static_cast<NotificationType*>(field("notificationType")) = type;
    *static_cast<Handle<SceneObject>*>(field("notificatorObject")) = badge;
    return *badge;
}

struct Portrait final : Component, INotificationPersonalizer {
    IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) override {
        // Only the unit's id is answered. For any other placeholder, such as the instance id of a
        // building, null says that there is no value. The pointer leads into this component, which
        // keeps ownership.
        return placeholder == NotificationTypePlaceholder::UnitID ? &unit : nullptr;
    }

    StatefulEventInt<std::string> unit{"first"};
};

TEST_F(SharedElementShots, TextsSayHowLongAgoAndOpenOnlyWebLinks) {
    StartOnEmptyWindow();
    const uint64_t now = Services::ServerAPIClient().ServerTime().Value();
    const std::pair<int, std::string> cases[] = {{-1, ""},
                                                 {0, "Just now"},
                                                 {59, "59s ago"},
                                                 {60, "1m ago"},
                                                 {3599, "59m ago"},
                                                 {3605, "1h ago"},
                                                 {3725, "1h 2m ago"},
                                                 {86399, "23h 59m ago"},
                                                 {86400, UI::DateText::ToDate(now - 86400)}};
    // The arithmetic is unsigned, so -1 wraps round to one second after now, a time still to come,
    // which gives no text. 3605 is an hour and five seconds; its zero minutes are dropped, while
    // 3725 keeps its 2. From a full day, 86400 seconds, the date takes over.
    for (const auto& [ago, text] : cases) EXPECT_EQ(UI::TimePassedText::GetTimePassed(now - ago), text);
    EXPECT_EQ(UI::TimePassedText::GetTimePassed(0), "");

    auto& text = Place<Text>("TextHyperlink");
    for (const char* link : {"file:///etc/passwd", "keyword", "https://example.com/a"}) {
        text.SetText(Format("<link={0}>Link</link>", link));
        // The link is at the start of the text, so the tap goes to a fiftieth of the centre's x,
        // near the left edge, at the same height.
        driver.TapAt(text.GetRect().ScreenRect().Center() * Vector2(0.02f, 1));
    }
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/a"));
}

TEST_F(SharedElementShots, TheTooltipStaysOnScreenThenFadesAndGoesWithItsControl) {
    StartOnEmptyWindow();
    auto& corner = Place<RectTransform>("IconButton", {900, 480});
    UI::TooltipsController::ShowTooltip(nullptr, corner, "Title", "A text that is much wider than its control.");
    Play(3);
    const auto& tooltip = driver.Get<UI::Tooltip>("Tooltip");
    const Rect place = RectTransform::Of(tooltip).ScreenRect();
    EXPECT_NEAR(place.x + place.width, 1280, 1) << "shifted in just enough to fit";
    EXPECT_LT(place.y + place.height, corner.ScreenRect().y) << "below, as it does not fit above";
    EXPECT_EQ(tooltip.GetComponent<CanvasGroup>()->Alpha(), 1);
    // Three seconds after it came the tooltip is still opaque, and one second later it is hidden,
    // so the fade falls within the fourth second.
    Play(1);
    EXPECT_EQ(tooltip.State(), UI::Tooltip::TooltipState::Hidden);

    UI::TooltipsController::ShowTooltip(nullptr, corner, {}, "Short");
    Play(0.5);
    EXPECT_THAT(driver.TextsOf("Tooltip"), ElementsAre("Short"));
    // After half a second the tooltip's time is far from over, so its going within the next tenth
    // is due to the lost control.
    corner.GetObject().Destroy();
    Play(0.1);
    EXPECT_EQ(tooltip.State(), UI::Tooltip::TooltipState::Hidden);

    // Above wherever it fits, high on the screen too.
    for (const float height : {-300.0f, 300.0f}) {
        auto& control = Place<RectTransform>("IconButton", {0, height});
        UI::TooltipsController::ShowTooltip(nullptr, control, {}, "Coming soon");
        EXPECT_GT(RectTransform::Of(tooltip).ScreenRect().y, control.ScreenRect().Max().y) << height;
    }

    // An area narrower than the tooltip has it in its middle.
    auto& narrow = Place<RectTransform>("IconButton", {300, 0});
    UI::TooltipsController::ShowTooltip(&narrow, narrow, {}, "A text that is much wider than its area.");
    EXPECT_NEAR(RectTransform::Of(tooltip).ScreenRect().Center().x, narrow.ScreenRect().Center().x, 1);
}

TEST_F(SharedElementShots, BadgesFollowTheirUnitAndALockSilencesThemUntilItsLevel) {
    StartOnEmptyWindow();
    SceneObject& button = Place<Button>("Button").GetObject();
    // The object stays inactive until its parts are complete, since AddBadge fills a notificator's
    // fields after adding it.
    button.SetActive(false);
    auto& portrait = *button.AddComponent<Portrait>();
    // This type is not raised in the test, so its notificator has to leave the shared badge alone
    // when the unit's is on.
    AddBadge(button, NotificationType::BuildingUpgradeAvailable_InstanceID);
    SceneObject& badge = AddBadge(button, NotificationType::UnitUpgradeAvailable_UnitID_Level);
    auto& lock = *button.AddComponent<UI::LockedByPlayerLevel>();
    const auto raise = [](const std::string& unit, bool raised) {
        Services::NotificationBus().Set(NotificationType::UnitUpgradeAvailable_UnitID_Level,
                                        NotificationTypePlaceholder::UnitID, unit, raised);
    };
    // Raised before the button is active, so the badge must pick up the present state when it is
    // enabled, not just later changes.
    raise("first", true);
    lock.SetRequiredLevel(0);
    button.SetActive(true);
    EXPECT_TRUE(badge.ActiveSelf());
    portrait.unit.Set("second");
    // The first unit's notification changes again after the switch, which would light the badge if
    // it still listened to that unit.
    raise("first", false);
    raise("first", true);
    EXPECT_FALSE(badge.ActiveSelf());
    raise("second", true);
    EXPECT_TRUE(badge.ActiveSelf());

    const uint32_t next = Services::ProfileManager().PlayerLevel().Value() + 1;
    lock.SetRequiredLevel(next);
    EXPECT_FALSE(badge.ActiveSelf());
    driver.TapAt({640, 360});
    Play(0.5);
    EXPECT_THAT(driver.TextsOf("Tooltip"), ElementsAre(Format("Reach level {0} to unlock this.", next)));

    // The panel that shows new experience asks for the level-up.
    Place<Component>("PlayerInfoAnimated");
    const uint32_t needed = Services::BundlesManager().GetByType<PlayerLevels>()->GetLevel(next).experienceRequired;
    server->EditProfile([=](Protobuf::Client::Profile& profile) { profile.mutable_level_info()->set_exp(needed); });
    WaitForNetwork([=] { return Services::ProfileManager().PlayerExperience().Value() == needed; });
    Shoot("PlayerInfoAnimated");
    driver.WaitUntil([&] { return button.GetComponent<Button>()->Interactable(); }, "the lock to open");
    // Nothing has been raised since the lock closed, so the notification must have been kept and
    // not dropped.
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(SharedElementShots, PagesTurnBySwipeAndByDotAndStayWithinTheirEnds) {
    StartOnEmptyWindow();
    auto& pages = Place<UI::PageScroll>("PageScroll");
    std::vector<RectTransform*> all;
    for (int index = 0; index < 3; ++index)
        pages.AddPage(all.emplace_back(&Place<RectTransform>("Panel"))->GetObject());
    const auto shown = [&] {
        Play(1);
        // The page in view has its left edge at 0, within a pixel. If none does, the result is 3,
        // the number of pages, and the check fails.
        return std::ranges::find_if(all, [](auto* page) { return std::abs(page->ScreenRect().x) < 1; }) - all.begin();
    };
    driver.Drag({200, 300}, {900, 300});
    EXPECT_EQ(shown(), 0);
    driver.Drag({900, 300}, {200, 300});
    EXPECT_EQ(shown(), 1);
    driver.Tap("PageScroll/Dot#2");
    EXPECT_EQ(shown(), 2);
    // Hiding the page in view moves to the one before it. With one page left there is nothing to
    // choose, and the dots go too.
    pages.SetPageActive(2, false);
    EXPECT_EQ(shown(), 1);
    pages.SetPageActive(1, false);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(Driver::TryFind("PageScroll/Dots"));
}

TEST_F(SharedElementShots, TheSmallElementsSideBySide) {
    StartOnEmptyWindow();
    const LinkToResource gold("Resource1");
    Place<UI::PlayerInfo>("PlayerInfo", {-600, 440});
    Place<UI::DeltaText>("DeltaText", {0, 440}).SetUp(-3);
    EXPECT_THAT(driver.TextsOf("DeltaText"), ElementsAre("-3"));
    auto& bar = Place<UI::CustomProgressBar>("CustomProgressBar", {0, -440});
    // A maximum of zero gives an empty bar, not the result of a division by it.
    bar.SetValue(3, 0);
    EXPECT_EQ(bar.SliderValue(), 0);
    bar.SetValue(3, 10);
    Place<UI::CostResourceIcon>("CostResourceIcon", {400, 200}).Init(500, 120, gold);
    Place<UI::DropIcon>("DropIcon", {-700, 0}).Init({.linkToUnit = LinkToUnit("Humanity/tank"), .quantity = 4});
    Place<UI::DropIcon>("DropIcon", {-550, 0}).Init({.linkToLootbox = LinkToLootBox("royal_chest"), .quantity = 1});
    const auto chest = Services::BundlesManager().GetByLink<LootBox>(LinkToLootBox("royal_chest"));
    float x = -550;
    // x moves on before it is used, so the first range stands at -400, beside the icon at -550.
    for (const DropConfig& slot : chest->slots)
        Place<UI::DropRangeInfo>("DropRangeInfo", {x += 150, 0}).SetUp(slot, true);
    // A reward's amount is the whole number, where a counter's would read " 12.3k".
    auto& goldDrop = Place<UI::DropIcon>("DropIcon", {-850, 0});
    goldDrop.GetObject().SetName("GoldDrop");
    goldDrop.Init({.linkToResource = gold, .quantity = 12345});
    EXPECT_EQ(driver.TextOf("GoldDrop"), "12345");
    EXPECT_EQ(UI::DropRangeInfo::GetAmountString(1500, 1500), "1500");
    EXPECT_EQ(UI::DropRangeInfo::GetAmountString(1500, 12000), "1500-12000");

    auto& buy = Place<UI::BuyButton>("BuyButton", {-400, -240});
    std::string presses;
    buy.OnLockedButtonPress.Add(this, [&] { presses += "locked "; });
    buy.OnBuy.Add(this, [&] { presses += "bought "; });
    buy.SetEventDelay(0.5f);
    // The handlers outlive each Init. While locked, a tap reports a locked press; once allowed,
    // two quick taps within the half-second delay must report one purchase, which is why the
    // expected text has a single "bought".
    for (const bool allowed : {false, true}) {
        buy.Init(Cost::Zero(), allowed);
        const Vector2 center = driver.Reach("BuyButton");
        driver.TapAt(center);
        if (allowed) driver.TapAt(center);
    }
    bool arrived = false;
    Place<UI::FlyingImageAnimation>("FlyingImageAnimation").Show({100, 100, 0}, {1100, 600, 0}, chest->icon, [&] {
        arrived = true;
    });
    driver.WaitUntil([&] { return arrived; });
    EXPECT_EQ(presses, "locked bought ");

    buy.Init(gold, 12345, true);
    driver.Tap("CostResourceIcon");
    Shoot("SharedElements");
}

TEST_F(SharedElementShots, AQuestsChestBrightensOnceItCanBeClaimedAndAReplayIsNamedAsItCame) {
    StartOnEmptyWindow();
    auto& chest = Place<UI::QuestRewardInfo>("QuestRewardInfo", {-300, 0});
    std::vector<uint64_t> claims;
    chest.OnClaimRewardClick.Add(this, [&](const QuestData& quest) { claims.push_back(quest.entityId); });
    QuestData quest{.entityId = 7, .linkToQuest = LinkToQuest("daily"), .taskProgressList = {1, 1, 1, 1, 0}};
    const auto show = [&] {
        // Sets the chest up anew after each change to the quest, and joins the sprite's name and
        // its opacity so that one comparison covers both.
        chest.SetUp(quest);
        const Image& picture = *chest.GetComponent<Image>();
        return Format("{0} {1}", picture.GetSprite()->Name(), picture.GetColor().a);
    };
    // Four of five tasks are done, so the chest is dimmed. The fifth brings it to full opacity,
    // and once the quest is finished it is open and dimmed again.
    EXPECT_EQ(show(), "GoldenChest 0.5");
    quest.taskProgressList.back() = 1;
    EXPECT_EQ(show(), "GoldenChest 1");
    driver.Tap("QuestRewardInfo");
    quest.isFinished = true;
    EXPECT_EQ(show(), "GoldenChestOpen 0.5");
    EXPECT_THAT(claims, ElementsAre(7)) << "the quest that it was set up with";

    auto& replay = Place<UI::ReplayButton>("ReplayButton", {300, 0});
    int presses = 0;
    replay.OnBigButton.Add(this, [&] { ++presses; });
    replay.Init("<b>Raid</b> on <Ashgrove>");
    // The name keeps its marks, though they look like rich text.
    EXPECT_EQ(driver.TextOf("ReplayButton"), "<b>Raid</b> on <Ashgrove>");
    EXPECT_FALSE(Driver::TryFind("ReplayButton/Selected"));
    replay.SetSelected(true);
    EXPECT_TRUE(Driver::TryFind("ReplayButton/Selected"));
    EXPECT_FALSE(Driver::TryFind("ReplayButton/Unselected"));
    driver.Tap("ReplayButton");
    EXPECT_EQ(presses, 1);
    Shoot("QuestRewardInfoAndReplayButton");
}

}  // namespace
}  // namespace Vorlen::Testing
