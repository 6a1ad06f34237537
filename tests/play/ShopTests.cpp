/*
 * Plays the shop, loot box, terms of service and rating windows by taps and key presses, and
 * checks the texts on screen, the window on top and the player's resources. Give changes the
 * profile on the server and waits until the client shows the new amount, so a test can act on it
 * at once. Results that no window shows, such as purchases made, prices paid or answers given, are
 * collected by callbacks that write to the test's local variables.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileShop.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Graphics/Panel.h"
#include "engine/canvas/Text/Text.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "net/support/WaitForNetwork.h"
#include "play/support/ElementTest.h"
#include "ui/Windows/LootBoxes/ArenaLootboxSlots.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

const LinkToResource Gold("Resource1");
const LinkToResource Gems("Resource2");

class ShopShots : public ElementTest {
protected:
    // Sets the count of an item that the profile already lists and adds none. For a resource
    // without an entry the edit changes nothing, and the wait that follows depends on the client's
    // amount alone.
    void Give(const LinkToResource& resource, uint32_t amount) {
        server->EditProfile([=](Protobuf::Client::Profile& profile) {
            for (auto& item : *profile.mutable_items()) {
                if (item.config_id() == resource.LinkedObjectId()) item.set_count(amount);
            }
        });
        AwaitAmount(resource, amount);
    }

    // Reads the client's view of the profile, which follows a server edit only after a network
    // round trip. That is why AwaitAmount polls this value.
    static uint32_t Owned(const LinkToResource& resource) {
        return Services::ProfileManager().GetResource(resource).Value();
    }

    void AwaitAmount(const LinkToResource& resource, uint32_t amount) {
        WaitForNetwork([&] { return Owned(resource) == amount; });
    }
};

TEST_F(ShopShots, AnOfferIsBoughtOnceThePlayerCanPayAndOnlyOnce) {
    StartGame();
    int purchases = 0;
    Services::ProfileManager().Shop().OnLotPurchased.Add(this, [&] { ++purchases; });
    // One gem short: the purchase below takes 200 gems down to 130, so the lot costs 70. The tap
    // on Buy must therefore bring up no question.
    Give(Gems, 69);
    Services::MetaUI().ShowShopWindow(1);
    Shoot("ShopWindow.gold");
    EXPECT_THAT(driver.TextsOf("ShopWindow/Lot#1"), Contains("2000")) << "the quantity in decimal";
    driver.Tap("ShopWindow/Lot#1/Buy");
    EXPECT_FALSE(Driver::TryFind("Confirmation"));

    Give(Gems, 200);
    // Taken before the purchase, so that the later check measures the gain of 2000 whatever gold
    // the player started with.
    const uint32_t gold = Owned(Gold);
    driver.Tap("ShopWindow/Lot#1/Buy");
    // Long enough for the price to have grown by more than 5 percent, and short enough that the
    // question is not up yet.
    Play(0.1);
    EXPECT_GT(driver.Find("ShopWindow/Lot#1/Buy/Price").LocalScale().x, 1.05f) << "the price pops first";
    EXPECT_FALSE(Driver::TryFind("Confirmation"));
    Shoot("ShopLotConfirmation");
    // Held before the tap, so that a second click can go straight to the same button while the
    // question is closing. Both clicks together must count as one purchase: one event, 2000 gold
    // more and 70 gems less.
    auto& confirm = driver.Get<Button>("Confirmation/Buy");
    driver.Tap("Confirmation/Buy");
    confirm.OnPointerClick({});
    driver.WaitUntilGone("Confirmation");
    Settle();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Owned(Gold), gold + 2000);
    EXPECT_EQ(Trim(driver.TextOf("ShopWindow/Gems")), "130");
    EXPECT_EQ(TopWindow(), "ShopWindow") << "gold comes in no box";
}

TEST_F(ShopShots, AnOfferLeftWhileItsButtonPopsAsksNothing) {
    StartGame();
    Give(Gems, 200);
    Services::MetaUI().ShowShopWindow(1);
    driver.Tap("ShopWindow/Lot#1/Buy");
    // Follows the tap with no Play in between, so the shop is left while the question is still
    // pending. The player had enough gems, so only leaving can keep the question away.
    driver.Press(Key::Back);
    Settle();
    EXPECT_NE(TopWindow(), "ShopWindow");
    // Opening the shop again gives a question left over from the first visit a place to appear,
    // and Settle gives it the time.
    Services::MetaUI().ShowShopWindow(1);
    Settle();
    EXPECT_FALSE(Driver::TryFind("Confirmation"));
    EXPECT_EQ(Owned(Gems), 200u);
}

TEST_F(ShopShots, TheBackKeyTakesTheQuestionAwayBeforeTheShop) {
    StartGame();
    Give(Gems, 200);
    Services::MetaUI().ShowShopWindow(1);
    driver.Tap("ShopWindow/Lot#1/Buy");
    // The question has to be up before the key is pressed. Pressed earlier, the key would close
    // the shop itself, as in the test above.
    driver.Reach("Confirmation/Buy");
    driver.Press(Key::Back);
    driver.WaitUntilGone("Confirmation");
    Settle();
    EXPECT_EQ(TopWindow(), "ShopWindow");
    driver.Press(Key::Back);
    Settle();
    EXPECT_NE(TopWindow(), "ShopWindow");
    EXPECT_EQ(Owned(Gems), 200u);
}

TEST_F(ShopShots, TheQuestionHeadsTheOfferOnOnePanel) {
    StartGame();
    Services::MetaUI().ShowShopWindow(1);
    // No gems are given here, so the test relies on a new player's own gems covering the price.
    // Without them the question would not come up.
    driver.Tap("ShopWindow/Lot#1/Buy");
    driver.Find("Confirmation/Buy");
    // Shared edges count as inside, so content that fills the panel exactly still passes.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    // The dialog stays open through both rounds, so the second one checks that it adapts to a
    // narrower 4:3 window, not that it opens well there. The half second gives the layout time to
    // follow.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}}) {
        window.Resize(width, height);
        Play(0.5);
        const auto& question = driver.Get<Text>("Confirmation/Question");
        // Measures the drawn words instead of the text's own box, which may be larger or smaller
        // than what the player sees.
        const Rect words = RectTransform::Of(question).ScreenRect(question.InkRect());
        const auto* panel = question.GetObject().GetComponentInParent<Panel>();
        ASSERT_NE(panel, nullptr) << "the question stands on nothing at " << width;
        const Rect dialog = RectTransform::Of(*panel).ScreenRect();
        // A panel as tall as the window would contain nearly everything, and the two checks below
        // would pass without proving anything.
        EXPECT_LT(dialog.height, height) << "the dialog's, not the window's";
        EXPECT_TRUE(inside(dialog, words)) << width;
        EXPECT_TRUE(inside(dialog, RectTransform::Of(driver.Find("Confirmation/Offer")).ScreenRect())) << width;
    }
}

TEST_F(ShopShots, ABoughtChestIsOpened) {
    StartGame();
    Give(Gems, 1000);
    Services::MetaUI().ShowShopWindow();
    driver.Tap("ShopWindow/Lot/ShowInfo");
    Shoot("ShopWindow");
    driver.Tap("ShopWindow/Lot#3/Buy");
    driver.Tap("Confirmation/Buy");
    driver.Reach("OpenLootBox/Skip");
    // Back is pressed while Skip is on offer, and Collect must come next: the key moves the
    // opening on and does not close the window with its rewards unseen.
    driver.Press(Key::Back);
    driver.Reach("OpenLootBox/Collect");
    Shoot("OpenLootBox");
    EXPECT_THAT(driver.TextsOf("OpenLootBox"), IsSupersetOf({"Gold", "Gems", "New!"}));
    // Each reward is set up a second time with the drop it already holds, as if the same cards
    // came again. The unit has been shown by then, so the label must go.
    for (auto* reward : driver.Find("OpenLootBox").GetComponentsInChildren<UI::LootBoxReward>())
        reward->SetUp(*reward->GetDrop());
    EXPECT_THAT(driver.TextsOf("OpenLootBox"), Not(Contains("New!"))) << "a unit is new only once";
    driver.Tap("OpenLootBox/Collect");
    driver.WaitUntilGone("OpenLootBox");
}

TEST_F(ShopShots, CardsOfAUnitAtItsTopLevelTurnIntoDustAndTheNextBoxStartsClean) {
    StartGame();
    const LinkToUnit tank("Humanity/tank");
    const auto levels = Services::ConfigManager().GetUnitLevels(tank);
    server->EditProfile([&](Protobuf::Client::Profile& profile) {
        for (auto& unit : *profile.mutable_units()) {
            if (unit.config_id() == "Humanity/tank") unit.set_level(levels->GetMaxAvailableLevel());
        }
    });
    // The gems serve as a signal. EditProfile above does not wait for the client, but Give does,
    // and once the client has this later edit it has the unit's level too. The amount must differ
    // from what the player starts with, or the wait would end at once.
    Give(Gems, 1);
    const Drop cards{.linkToUnit = tank, .quantity = 3};
    // Each stack is converted whole: with a rate of 5, for example, three cards would read "15".
    const std::string dust = ToText(3 * levels->dustConversionRate.value);
    const auto open = [&](const std::vector<Drop>& drops) {
        Services::CommonUI().ShowOpenLootBoxWindow(drops, LinkToLootBox("silver_chest"));
        driver.Tap("OpenLootBox/Skip");
    };
    const auto collect = [&] {
        driver.Tap("OpenLootBox/Collect");
        driver.WaitUntilGone("OpenLootBox");
        Settle();
    };

    open({cards, cards});
    driver.Reach("OpenLootBox/Collect");
    // The two equal stacks stay separate, each with its own amount and name, so the list has four
    // texts and not one sum.
    EXPECT_THAT(driver.TextsOf("Rewards"), ElementsAre(dust, "Gold", dust, "Gold"));
    collect();

    // Closed before its cards have turned.
    open({cards, cards});
    // The second tap on Skip, after the one in open. There is no wait for Collect in between,
    // unlike in the first box.
    driver.Tap("OpenLootBox/Skip");
    collect();

    // A plain resource after two boxes of converted cards. ElementsAre wants exactly these two
    // texts, so a reward or a conversion left over from an earlier box would fail the test.
    open({{.linkToResource = Gems, .quantity = 7}});
    driver.Reach("OpenLootBox/Collect");
    EXPECT_THAT(driver.TextsOf("Rewards"), ElementsAre("7", "Gems"));
}

TEST_F(ShopShots, OneBoxIsDecryptedAtATimeAndTheOthersCostWhatTheyShow) {
    // Must be set before the game starts, because the server applies it when it creates the
    // player's profile.
    server.options.onNewPlayer = [](Protobuf::Client::Profile& profile) {
        profile.clear_loot_box_slot();
        for (const char* box : {"wooden_chest", "royal_chest", "golden_chest"}) {
            auto& slot = *profile.add_loot_box_slot();
            // The slot has already been added when the size is read, so the indices run 0, 1, 2.
            slot.set_slot_index(profile.loot_box_slot_size() - 1);
            slot.set_config_id(box);
        }
    };
    StartOnEmptyWindow();
    Give(Gems, 100);
    Place<UI::ArenaLootboxSlots>("ArenaLootboxSlots").GetRect().SetWidth(1280);
    // The pair pins the rounding: 600 / 30 is exactly 20, while 601 / 30 is just over 20 and costs
    // 21, so a part that has begun is charged in full.
    EXPECT_EQ(UI::LootBoxSlot::CaclulateCostOfTime(600).value, 20);
    EXPECT_EQ(UI::LootBoxSlot::CaclulateCostOfTime(601).value, 21);

    driver.Tap("Slot#0/Action");
    driver.Tap("Slot#2/ShowInfo");
    Shoot("ArenaLootboxSlots");
    EXPECT_EQ(driver.TextOf("Slot#0/Action"), "Hurry");
    // While the first box is being decrypted, the second cannot be started and offers to open at
    // once for 30 instead. Declining must leave it as it was: once the first box is done, it says
    // "Unlock" again.
    EXPECT_THAT(driver.TextsOf("Slot#1/Action"), ElementsAre("Open now", "30"));
    driver.Tap("Slot#1/Action");
    driver.Tap("ModalYesNo/Decline");
    driver.WaitUntilGone("ModalYesNo");

    driver.WaitUntil([&] { return driver.TextOf("Slot#0/Action") == "Open"; }, "the box to be decrypted");
    EXPECT_THAT(driver.TextsOf("Slot#1/Action"), ElementsAre("Unlock"));
    std::vector<uint32_t> paid;
    Services::ProfileManager().LootBoxes().OnLootBoxOpened.Add(
        this, [&](const LinkToLootBox&, uint32_t cost) { paid.push_back(cost); });
    // Starts the third box, so that one is being decrypted again and the second goes back to its
    // price of 30.
    driver.Tap("Slot#2/Action");
    driver.Tap("Slot#0/Action");
    driver.Tap("OpenLootBox/Collect");
    driver.WaitUntilGone("OpenLootBox");
    Services::UIManager().ClearStack().StackingShow<UI::TransitionWindow>();
    driver.Tap("Slot#1/Action");
    driver.Tap("ModalYesNo/Accept");
    driver.Find("OpenLootBox");
    // In order of opening: the first box was waited for and cost nothing, and the second cost the
    // 30 it showed.
    EXPECT_THAT(paid, ElementsAre(0, 30));
}

using QuestionShots = GameTest;

TEST_F(QuestionShots, ANewPlayerMustAgreeToTheTerms) {
    Launch();
    driver.Reach("TermsOfService/Agree");
    bool accepted = false;
    Services::CommonUI().OnTermsOfServiceAccepted.Add(this, [&] { accepted = true; });
    // Back must not dismiss the terms: the taps below need the window to be still there.
    driver.Press(Key::Back);
    Shoot("TermsOfService");
    // Each tap flips the box, starting from unticked. The odd number of taps leaves it ticked,
    // which the tap on Ok needs.
    for (const bool agreed : {true, false, true}) {
        driver.Tap("TermsOfService/Agree");
        EXPECT_EQ(driver.Get<Button>("TermsOfService/Ok").Interactable(), agreed);
    }
    driver.Tap("TermsOfService/Ok");
    EXPECT_TRUE(accepted);
    driver.WaitUntil([&] { return world.SceneName() == "Fort"; }, "the fort");
}

TEST_F(QuestionShots, EachShowingOfTheRatingWindowGivesOneAnswer) {
    StartGame();
    std::vector<std::string> answers;
    Services::ProfileManager().OnGameRated.Add(this, [&](const RateUsResult& result) {
        answers.push_back(Format("{0} {1} {2}", result.rated, result.stars, result.reviewMessage));
    });
    const auto pick = [&](const std::string& star) {
        // Without this wait the star could be tapped in the previous window while it is still
        // closing. On the first call there is nothing to wait for.
        driver.WaitUntilGone("RateUsWindow");
        Services::MetaUI().ShowRateUsWindow();
        driver.Tap("RateUsWindow/" + star);
    };

    pick("Star4");
    driver.Tap("RateUsWindow/Confirm");
    Settle();
    driver.Type("RateUsWindow/Review", "Più carri");
    // Counted in characters, not bytes: "Più carri" has 9 characters but takes 10 bytes in UTF-8.
    EXPECT_EQ(driver.TextOf("Review/Count"), "9/200");
    Shoot("RateUsWindow.review");
    driver.Tap("RateUsWindow/Confirm");

    pick("Star5");
    driver.Tap("RateUsWindow/Confirm");
    Play(3);
    Shoot("RateUsWindow");
    driver.Tap("RateUsWindow/Confirm");

    pick("Star3");
    // The later star replaces the earlier one, and leaving by Back still gives an answer: not
    // rated, with 2 stars.
    driver.Tap("RateUsWindow/Star2");
    driver.Press(Key::Back);
    driver.WaitUntilGone("RateUsWindow");
    // Two of the showings had Confirm tapped twice, yet each gave one answer. The trailing blanks
    // come from the format, where the review is empty.
    EXPECT_THAT(answers, ElementsAre("true 4 Più carri", "true 5 ", "false 2 "));
}

}  // namespace
}  // namespace Vorlen::Testing
