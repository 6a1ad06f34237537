/*
 * Tests small interface elements by building them from short JSON templates or the kit's
 * resources, driving them with a simulated finger and passing time, and checking what is then on
 * the screen. Time moves on through RunFrame and RunFor, so many of the expected values follow
 * from the seconds run. Plain functions, such as the time formats and the choice of milestones,
 * are checked against tables of cases.
 */
#include <gmock/gmock.h>
#include <numeric>

#include "data/SharedData/Config/GameSettings.h"
#include "engine/canvas/support/CanvasTest.h"
#include "ui/Helpers/AlphaChanger.h"
#include "ui/Helpers/ButtonDraggable.h"
#include "ui/Helpers/CounterAnimator.h"
#include "ui/Helpers/LongTapIndicator.h"
#include "ui/Helpers/ScrollViewUtil.h"
#include "ui/Helpers/WindowAnimator.h"
#include "ui/Windows/Elements/DiscreteProgressbar.h"
#include "ui/Windows/Elements/InfiniteElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TimeFormatter.h"
#include "ui/Windows/LootBoxes/LootBoxSlot.h"
#include "ui/Windows/TrophyRoad/TrophyRoad.h"
#include "ui/support/UITest.h"

namespace Vorlen::Testing {
namespace {

using namespace UI;
using namespace std::chrono_literals;
using testing::ElementsAre;

using ElementTest = CanvasTest;

TEST_F(ElementTest, ADraggableButtonTellsGesturesApartAndLeavesScrollingToItsView) {
    Show(R"({"name": "Strip", "components": {"ScrollRect": {"content": "Cards", "horizontal": true, "vertical": false}},
        "children": [{"name": "Cards", "components": {"RectTransform": {"left": 0, "width": 4000}}, "children": [
            {"name": "Card", "components": {"RectTransform": {"left": 400, "size": 200},
                                            "ButtonDraggable": {"parentScrollView": "Strip"}}}]}]})");
    std::string heard;
    driver.Get<ButtonDraggable>("Card").onEvent.Add(this, [&](PointerEventType type, const PointerEventData&) {
        // A Drag straight after a Drag is not written again, so the record does not depend on the
        // number of steps in a move. The leading space matters: without it "BeginDrag " would
        // match too, and the first Drag would be lost.
        if (!heard.ends_with(" Drag ") || type != PointerEventType::Drag) heard += EnumName(type) + " ";
    });
    // Runs on for half a second so that late events are included, then empties the record for the
    // next gesture.
    const auto take = [&] {
        RunFor(0.5);
        return std::exchange(heard, {});
    };
    const Vector2 card(500, 540);

    driver.TapAt(card);
    driver.TapAt(card);
    // The second tap is still a full click of its own, and DoubleClick comes just before its Down.
    EXPECT_EQ(take(), "Down Click Up DoubleClick Down Click Up ");

    driver.FingerDown(card);
    RunFor(1.1);
    driver.FingerUp();
    EXPECT_EQ(take(), "Down LongTap Up ");

    driver.FingerDown(card);
    // The strip scrolls only sideways, so an upward drag belongs to the card. Holding still
    // afterwards for longer than a long tap needs must not add a LongTap, as a drag has begun.
    driver.FingerTo(card + Vector2(0, 300), 10);
    RunFor(1.1);
    EXPECT_EQ(ScreenRectOf("Card").Center(), card + Vector2(0, 300));
    driver.FingerUp();
    EXPECT_EQ(take(), "Down BeginDrag Drag Up EndDrag ");
    EXPECT_EQ(ScreenRectOf("Card").Center(), card);

    driver.Drag(card, card - Vector2(300, 0));
    // A sideways drag goes to the scroll view: the card hears BeginDrag, but no Drag or EndDrag,
    // and the content moves instead.
    EXPECT_EQ(take(), "Down BeginDrag Up ");
    EXPECT_LT(ScreenRectOf("Cards").x, -300);

    ScrollViewUtil::ScrollToAbsolutePosition(driver.Get<ScrollRect>("Strip"), {2000, 0});
    // The point 2000 along the content lands in the middle of the view, at 960, so the content's
    // left edge is at 960 - 2000 = -1040.
    EXPECT_FLOAT_EQ(ScreenRectOf("Cards").x, 960 - 2000);

    // Once all the cards fit, the strip has nothing to scroll, and a drag along it is the card's.
    RectTransform::Of(driver.Find("Cards")).SetWidth(1000);
    // The narrowed content has to settle first, since the card's centre is read next as the start
    // of the drag.
    RunFor(1);
    const Vector2 fitting = ScreenRectOf("Card").Center();
    driver.FingerDown(fitting);
    driver.FingerTo(fitting - Vector2(300, 0), 10);
    EXPECT_EQ(ScreenRectOf("Card").Center(), fitting - Vector2(300, 0));
    driver.FingerUp();
    EXPECT_EQ(take(), "Down BeginDrag Drag Up EndDrag ");
}

TEST_F(ElementTest, FadesTurnBackMidwayAndACallbackMayStartTheNext) {
    SceneObject& object = Show(R"({"components": {"AlphaChanger": {"HideOnStart": true}}})");
    auto& changer = *object.GetComponent<AlphaChanger>();
    const auto& group = *object.GetComponent<CanvasGroup>();
    changer.Show();
    RunFor(0.2);
    // A full fade takes half a second, or 2 alpha a second. Showing for 0.2 s gives 0.4, hiding
    // for 0.1 s takes it back to 0.2, and the remaining 0.8 needs 0.4 s, which the last run of
    // 0.45 s covers.
    EXPECT_NEAR(changer.Alpha(), 0.4, 0.001);
    EXPECT_FALSE(group.BlocksRaycasts());
    changer.Hide();
    RunFor(0.1);
    EXPECT_NEAR(changer.Alpha(), 0.2, 0.001);
    changer.Show();
    RunFor(0.45);
    EXPECT_TRUE(changer.IsVisible() && group.BlocksRaycasts());

    auto& animator = *object.AddComponent<WindowAnimator>();
    const IPromise<> interrupted = animator.Hide();
    IPromise<> next;
    // Show rejects the promise of the Hide it cuts short. The Hide begun inside Show's own
    // callback must survive the end of that Show, which the alpha of 0 below confirms.
    animator.Show().Done(this, [&] { next = animator.Hide(); });
    EXPECT_TRUE(interrupted.IsRejected());
    EXPECT_TRUE(RunUntil([&] { return next && next.IsResolved(); }));
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(ElementTest, TheLongTapCircleExpandsAwayWhateverIsAskedMeanwhile) {
    auto& circle = *Show(R"({"components": {"Image": {}, "LongTapIndicator": {"image": ".", "fillFinishImage": "End"}},
        "children": [{"name": "End", "components": {"AlphaChanger": {}}}]})")
                        .GetComponent<LongTapIndicator>();
    circle.UpdateValue(0.5f);
    EXPECT_EQ(circle.GetSizeValue(), 150);
    circle.HideWithExpand();
    // The fade asked for during the expansion must not take over: the size still goes from 150 to
    // 200 in the first frame, and the second ends the hiding and disables the image.
    circle.HideWithFade();
    RunFrame(0.06);
    EXPECT_EQ(circle.GetSizeValue(), 200);
    RunFrame(0.06);
    EXPECT_FALSE(circle.IsHidingState() || circle.GetComponent<Image>()->IsEnabled());
}

TEST_F(ElementTest, ASetStripesAndReusesItsElementsAlsoInACopy) {
    SceneObject& list = Show(R"({"components": {"ElementSet": {"element": "Row"}}, "children": [{"name": "Row",
        "components": {"Text": {}, "ElementBase": {"zebraGraphic": ".", "zebraOddColor": "#ff0000"}}}]})");
    const auto fill = [](SceneObject& holder, const std::vector<std::string>& names) {
        auto& set = *holder.GetComponent<ElementSet>();
        set.InitFrom<Text>(names, &Text::SetLiteral);
        std::string shown;
        // An exclamation mark stands for a row without green in its colour, which here means the
        // red of the odd stripes.
        for (const Text* row : set.ActiveElements<Text>()) shown += row->GetText() + (row->GetColor().g ? " " : "! ");
        return shown;
    };
    EXPECT_EQ(fill(list, {"a", "b", "c"}), "a! b c! ");
    SceneObject& copy = *list.Clone(&canvas);
    // The copy is cloned with three rows. Two names reuse the first two and switch the third off
    // without destroying it, so there are three children but two active texts, and index 2 still
    // finds an element while 3 is past the end.
    EXPECT_EQ(fill(copy, {"x", "y"}), "x! y ");
    EXPECT_EQ(copy.Children().size(), 3);
    EXPECT_EQ(copy.GetComponentsInChildren<Text>().size(), 2);
    EXPECT_TRUE(copy.GetComponent<ElementSet>()->GetElement<Text>(2));
    EXPECT_FALSE(copy.GetComponent<ElementSet>()->GetElement<Text>(3));
}

TEST_F(ElementTest, AnInfiniteSetKeepsOnlyTheRowsThatFit) {
    SceneObject& view = Show(R"({"name": "View", "components": {"RectTransform": {"bottom": 0, "height": 450},
            "ScrollRect": {"content": "Rows"}, "ElementSet": {"element": "Row"}},
        "children": [{"name": "Rows", "components": {"RectTransform": {"top": 0}}, "children": [{"name": "Row",
            "components": {"RectTransform": {"top": 0, "height": 90}, "Text": {}, "ElementBase": {}}}]}]})");
    auto& scroll = *view.GetComponent<ScrollRect>();
    InfiniteElementSet rows(*view.GetComponent<ElementSet>(), scroll, 10);
    // The set does not follow the scrolling by itself in this test; without this call the rows
    // would stay where Init put them.
    scroll.OnValueChanged.Add(this, [&] { rows.UpdateElements(); });
    const auto show = [&](int count) {
        std::vector<int> values(count);
        std::iota(values.begin(), values.end(), 0);
        rows.Init<Text>(values, [](int value, Text& row) { row.SetText(std::to_string(value)); });
    };

    show(100);
    scroll.SetVerticalNormalizedPosition(0);
    RunFrame();
    // Six elements serve the hundred values, so at the bottom the first one shown is 100 - 6 = 94.
    // Elements are reused as the view moves, so their order among the children need not be that of
    // the values, and the texts are compared unordered.
    EXPECT_EQ(rows.CurrentPivot(), 94);
    EXPECT_THAT(driver.TextsOf("Rows"), testing::UnorderedElementsAre("94", "95", "96", "97", "98", "99"));
    EXPECT_NEAR(ScreenRectOf("Row#3").y, 10, 0.01);

    // The view is still scrolled to the end of a hundred rows when the list shrinks to two, so it
    // gets time to come back.
    show(2);
    RunFor(2);
    EXPECT_THAT(driver.TextsOf("Rows"), ElementsAre("0", "1"));
}

TEST(TimeFormatterTest, ShowsTheTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 27 h 20 min gives 1 d 3 h and the 20 minutes are
    // dropped. Below one minute, negative times included, the seconds stand alone.
    const std::pair<std::chrono::seconds, const char*> countdowns[] = {
        {27h + 20min, "1d 3h"}, {1h, "1h 0m"}, {61s, "1m 1s"}, {59s, "59 sec"}, {-5s, "-5 sec"}};
    for (const auto& [left, text] : countdowns) EXPECT_EQ(TimeFormatter::FormatCountdown(left), text);
    EXPECT_EQ(TimeFormatter::FormatBattleTime(5.9), "0:05");
    EXPECT_EQ(TimeFormatter::FormatBattleTime(600), "10:00");
}

TEST_F(ElementTest, TheClosestMilestonesAreTheFirstAtTheNearestRatingOnEachSideOrTheOneSideTwice) {
    using enum TrophyRoadMilestoneInfo::Type;
    const std::vector<TrophyRoadMilestoneInfo> road = {{.ratingValue = 100, .type = NextLeague},
                                                       {.ratingValue = 50, .type = TotemUpgrade},
                                                       {.ratingValue = 50, .type = QuestReward},
                                                       {.ratingValue = 200, .type = PassiveBonus}};
    // Answers with positions in `road`, which tell apart the two milestones that share the rating
    // 50.
    const auto closest = [&](int64_t best) {
        const auto found = TrophyRoad::TryGetClosestMilestones(road, best);
        const auto place = [&](const auto& milestone) { return std::ranges::find(road, milestone) - road.begin(); };
        return std::pair(place(found->behind), place(found->ahead));
    };
    // The road is unsorted on purpose of the cases: a milestone at the rating itself counts as
    // behind, so 50 gives position 1, the first of the two at 50, and 100 ahead at position 0. At
    // 10 nothing is behind and at 500 nothing is ahead, so the one side is given twice.
    const std::pair<int64_t, std::pair<long, long>> cases[] = {
        {10, {1, 1}}, {50, {1, 0}}, {99, {1, 0}}, {100, {0, 3}}, {500, {3, 3}}};
    for (const auto& [best, places] : cases) EXPECT_EQ(closest(best), places) << best;

    EXPECT_FALSE(TrophyRoad::TryGetClosestMilestones({}, 0));
    EXPECT_EQ(log.Take("can't find at least one milestone to show"), 1);
}

using KitElementTest = UITest;

TEST_F(KitElementTest, PipsStayWithinTheBar) {
    auto& bar = *MakeFromResource<Component>("UI/Kit").GetComponentInChildren<DiscreteProgressbar>();
    const auto show = [&](uint32_t value, int32_t upgrade) {
        bar.SetValue(value, upgrade);
        std::string pips;
        for (const Image* pip : bar.GetComponentsInChildren<Image>()) pips += pip->GetSprite()->Name() + " ";
        return pips;
    };
    // The bar has five pips, filled first by the value and then by the upgrade. With 4 and 9 one
    // pip is left for the upgrade, with 8 the value takes all five, and a negative upgrade counts
    // as none.
    EXPECT_EQ(show(2, 2), "On On Upgrade Upgrade Off ");
    EXPECT_EQ(show(4, 9), "On On On On Upgrade ");
    EXPECT_EQ(show(8, 1), "On On On On On ");
    EXPECT_EQ(show(1, -1), "On Off Off Off Off ");
}

TEST_F(KitElementTest, ACounterGoesOnFromWhatItShowsAndABarWithoutARangeIsEmpty) {
    SceneObject& object = *ReadTemplate(R"({"components": {"Text": {}, "Slider": {}, "Progressbar": {},
        "ProgressBarExtender": {"additionalElementsThresholdNormalized": 0.5, "additionalElementsToEnable": ["Glow"]},
        "CounterAnimator": {"counterText": ".", "increaseAnimation": {"scaleAnimation": [[0, 2]]},
                            "decreaseAnimation": "UI/CountDown"}}, "children": [{"name": "Glow"}]})")
                               .Clone();
    auto& counter = *object.GetComponent<CounterAnimator>();
    const Text& text = *object.GetComponent<Text>();
    counter.Init(100);
    counter.Animate(300);
    RunFrame(0.5);
    EXPECT_EQ(text.GetText(), "200");
    // The count starts from the 200 on show, not from the earlier goal of 300, so after a quarter
    // of a second it is at 100, half way to 0.
    counter.Animate(0);
    RunFrame(0.25);
    EXPECT_EQ(text.GetText(), "100");
    RunFrame(0.25);
    EXPECT_EQ(text.GetText(), "0");
    // The increase that was cut short has a scale of 2 in its animation, and none of it may
    // remain.
    EXPECT_EQ(object.LocalScale(), Vector3(1));

    auto& bar = *object.GetComponent<Progressbar>();
    // The share is 0.4995, a little under the threshold of 0.5, yet Glow is expected to be on.
    bar.SetValue(4995, 10000, true);
    EXPECT_EQ(text.GetText(), "4995/10000");
    EXPECT_TRUE(Driver::TryFind("Glow"));
    // A maximum of 0 gives no share to work out, so the slider must be at 0 and Glow off.
    bar.SetValue(5, 0, false);
    EXPECT_EQ(bar.GetSlider().Value(), 0);
    EXPECT_FALSE(Driver::TryFind("Glow"));
}

TEST_F(KitElementTest, WithoutAPeriodAnInstantOpenCostsEverySecond) {
    auto& pvp = const_cast<Data::GameSettingsPVP&>(*config.GameSettings()->pvp);
    // The settings are changed in place, so the old value is kept and put back at the end. The
    // checks between are EXPECT, not ASSERT, because a failed ASSERT would return before that.
    const uint32_t period = std::exchange(pvp.instantOpenSecondsDenominator, 0);
    EXPECT_EQ(LootBoxSlot::CaclulateCostOfTime(0).value, 0);
    EXPECT_EQ(LootBoxSlot::CaclulateCostOfTime(7).value, 7 * pvp.instantOpenMinimumCost);
    pvp.instantOpenSecondsDenominator = period;
}

}  // namespace

}  // namespace Vorlen::Testing
