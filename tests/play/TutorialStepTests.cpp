/*
 * Runs short tutorial chains against one button and checks when a step appears, which part of the
 * screen it covers and takes touches on, and how it ends. StartChain builds the button and its
 * marker, hands the chain to a ProgressTracker and ties the tracker to the start of each frame, so
 * steps advance only as a test plays time. Finished steps are gathered in `done` and clicks on the
 * button in `taps`, and comparing the two shows whether a step ended and whether its tap reached
 * the button. A test calls StartChain before anything else, since it also starts the game.
 */
#include <gmock/gmock.h>

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IProfileManager.h"
#include "engine/base/Serialisation.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/render/Screen.h"
#include "play/support/ElementTest.h"
#include "ui/Tutorial/MarkersTracker.h"
#include "ui/Tutorial/ProgressTracker.h"
#include "ui/Tutorial/TutorialMarker.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using enum TutorialConfig::StepType;

/// Runs a chain of the test's own steps, on one marked button.
class TutorialStepTest : public ElementTest {
protected:
    // The marker is registered before the tracker is set up, and the frame event is connected
    // last, so the first frame already finds both the chain and its marker. The steps are taken by
    // value because their marker id is filled in here.
    void StartChain(std::vector<TutorialConfig::Step> steps) {
        StartOnEmptyWindow();
        SceneObject& marked = *ReadTemplate(R"({"name": "Marked", "components": {
            "RectTransform": {"left": 0, "bottom": 0, "size": 200},
            "NoGraphicsImage": {}, "Button": {}, "TutorialMarkerWithTooltip": {"markerId": "Marked",
                "clickInterruptor": ".", "tooltipPivot": "Hint", "simulateTapOnEscape": true}},
            "children": [{"name": "Hint"}]})")
                                   .Clone(&driver.Find("TransitionWindow"));
        marked.GetComponent<Button>()->OnClick.Add(this, [this] { ++taps; });
        markers.AddMarker(*marked.GetComponent<UI::TutorialMarker>());

        for (TutorialConfig::Step& step : steps) step.stepMarkerId = "Marked";
        // Any quest that stays active will do.
        const TutorialConfig::Chain chain{.id = "chain", .steps = steps, .quest = LinkToQuest("collector_1")};
        // The chain is written to JSON and read back, so a test's steps reach the tracker by way
        // of the config's own serialisation.
        Json config;
        config["chains"] = ToJson(std::vector{chain});
        tracker.Init(std::make_shared<TutorialConfig>(FromJson<TutorialConfig>(config)), markers,
                     Services::ProfileManager().Quests());
        tracker.OnStepCompleted.Add(this, [this](const std::string&, const std::string& id) { done.push_back(id); });
        world.OnFrameStart.Add(&tracker, &UI::ProgressTracker::ProcessMarkers);
    }

    /// To the pixel.
    static bool SameRect(const Rect& a, const Rect& b) {
        // Compares two opposite corners, each of which may be off by less than one pixel, which
        // leaves room for rounding in the layout.
        return glm::distance(a.Min(), b.Min()) < 1 && glm::distance(a.Max(), b.Max()) < 1;
    }

    // Declared before the tracker that is given it. Members are destroyed in reverse order, so the
    // tracker goes first.
    UI::MarkersTracker markers;
    UI::ProgressTracker tracker;
    std::vector<std::string> done;
    int taps = 0;
};

TEST_F(TutorialStepTest, SilentStepsTapTheirMarkerAndOnlyOneKindLocksInput) {
    StartChain({{.id = "free", .showDelay = 1, .stepType = SilentNoLock},
                {.id = "locked", .showDelay = 1, .stepType = SilentWithLock}});
    // A round lasts 1.2 seconds against a delay of 1. At 0.5 the round's step is still waiting, so
    // `taps` equals the number of steps before it; after another 0.7 it has tapped. Input is
    // blocked during the wait of the second step only.
    for (const int step : {0, 1}) {
        Play(0.5);
        EXPECT_EQ(taps, step);
        EXPECT_EQ(Services::EventSystemControl().IsBlocked(), step == 1);
        Play(0.7);
    }
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(done, ElementsAre("free", "locked"));
    EXPECT_FALSE(Services::EventSystemControl().IsBlocked());
}

TEST_F(TutorialStepTest, ATooltipWaitsForAClickOrTheBackKey) {
    StartChain({{.id = "click", .stepType = Tooltip}, {.id = "back", .stepType = Tooltip}});
    EXPECT_FALSE(Driver::TryFind("Marked/Hint"));
    Play(1);
    EXPECT_TRUE(Driver::TryFind("Marked/Hint"));
    EXPECT_THAT(done, ElementsAre());

    driver.Tap("Marked");
    Play(1);
    EXPECT_THAT(done, ElementsAre("click"));
    // The marker has simulateTapOnEscape set, so the key completes the step as a click would.
    driver.Press(Key::Back);
    Play(1);
    EXPECT_THAT(done, ElementsAre("click", "back"));
    EXPECT_FALSE(Driver::TryFind("Marked/Hint"));
}

TEST_F(TutorialStepTest, AnOverlayThatLosesItsPlaceOrItsChainLeavesTheGameRunning) {
    StartChain({{.id = "tell", .showDelay = 2, .stepType = FullScreenButton_NoTint, .pauseTime = true}});
    driver.Reach("Tutorial/Touch");
    EXPECT_TRUE(TimeManager::IsPaused());
    // Takes away the window that holds the marker while the step has time paused. The pause has to
    // end, or the game would stand still with no overlay to tap.
    Services::UIManager().ClearStack().StackingShow<UI::TransitionWindow>();
    driver.WaitUntil([] { return !TimeManager::IsPaused(); }, "the pause to end");

    // Losing its place did not complete the step, so the overlay comes back. The chain is then
    // ended under it, and the tap must neither report the step as done nor leave time paused.
    driver.Reach("Tutorial/Touch");
    tracker.CompleteAllChains();
    driver.Tap("Tutorial/Touch");
    Settle();
    EXPECT_THAT(done, ElementsAre());
    EXPECT_FALSE(tracker.IsBusyByShowingStep());
    EXPECT_FALSE(TimeManager::IsPaused());
}

TEST_F(TutorialStepTest, TheHighlightFollowsItsMarkerWhenTheWindowIsResized) {
    StartChain({{.id = "tap", .stepType = SimpleButton, .grabRectFromMarkerTransform = true}});
    driver.Reach("Tutorial/Touch");
    // Looks both objects up on each call, so the comparison after the resize uses their current
    // rectangles.
    const auto touchCoversMarker = [this] {
        return SameRect(RectTransform::Of(driver.Find("Tutorial/Touch")).ScreenRect(),
                        RectTransform::Of(driver.Find("Marked")).ScreenRect());
    };
    EXPECT_TRUE(touchCoversMarker());
    window.Resize(1024, 768);
    Play(0.1);
    EXPECT_TRUE(touchCoversMarker());

    driver.Tap("Tutorial/Touch");
    Settle();
    // The tap landed on the overlay, yet the button under it received its click, once.
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(done, ElementsAre("tap"));
}

TEST_F(TutorialStepTest, TheShieldsAndTheHoleTileTheScreenAndTheTouchAreaFitsTheKind) {
    StartChain({{.id = "tint", .stepType = FullScreenButton_FullScreenTint, .grabRectFromMarkerTransform = true},
                {.id = "no_tint", .stepType = FullScreenButton_NoTint, .grabRectFromMarkerTransform = true},
                {.id = "highlight", .stepType = FullScreenButton_Highlight, .grabRectFromMarkerTransform = true},
                {.id = "button", .stepType = SimpleButton, .grabRectFromMarkerTransform = true},
                {.id = "beside", .stepType = SimpleButton, .screenRect = {0.25f, 0.125f, 0.25f, 0.125f}}});
    const auto rectOf = [this](const std::string& path) { return RectTransform::Of(driver.Find(path)).ScreenRect(); };
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const Rect marked = rectOf("Marked");
    // An empty rectangle at the centre of the screen: with a full tint there is no hole, and the
    // shields alone cover everything.
    const Rect middle{screen.Center().x, screen.Center().y, 0, 0};
    // The step's rectangle is centred that far from the marker's point. At 16:9 the layout's scale makes up for the
    // screen's size, so it is a share of the screen.
    const Vector2 point(driver.Find("Marked").Position());
    // On a screen of 1280 by 720 the share is 320 by 90. The rectangle then runs from 160 by 45 to
    // 480 by 135 beyond the marker's point, which makes it 320 by 90 in size with its centre one
    // share away.
    const Vector2 share = Vector2(0.25f, 0.125f) * screen.Size();
    const Rect beside = Rect::FromCorners(point + share / 2.0f, point + share * 1.5f);

    struct Expected {
        Rect hole;
        Rect touch;
    };
    // Listed in the order of the steps above, one entry for each. The count of finished steps in
    // the messages is thus the zero-based index of the step that failed.
    for (const auto& [hole, touch] : {Expected{middle, screen}, Expected{screen, screen}, Expected{marked, screen},
                                      Expected{marked, marked}, Expected{beside, beside}}) {
        driver.Reach("Tutorial/Touch");
        EXPECT_TRUE(SameRect(rectOf("Tutorial/Highlight"), hole)) << done.size();
        EXPECT_TRUE(SameRect(rectOf("Tutorial/Touch"), touch)) << done.size();
        // The hole and the four shields must add up to the area of the screen: a gap makes the sum
        // too small and an overlap too large. The tolerance of 4 square pixels absorbs rounding.
        float covered = area(rectOf("Tutorial/Highlight"));
        for (const char* shield : {"Below", "Right", "Above", "Left"})
            covered += area(rectOf(std::string("Tutorial/") + shield));
        EXPECT_NEAR(covered, area(screen), 4) << done.size();
        // A hole that leaves some tint has soft, round corners.
        EXPECT_EQ(Driver::TryFind("Tutorial/Highlight/Edge") != nullptr, hole != screen) << done.size();
        // Completes the step, so that the next round meets the next one. It also clicks the marked
        // button whatever the kind of step, hence five taps at the end.
        driver.Tap("Tutorial/Touch");
        Settle();
    }
    EXPECT_THAT(done, ElementsAre("tint", "no_tint", "highlight", "button", "beside"));
    EXPECT_EQ(taps, 5);
}

}  // namespace
}  // namespace Vorlen::Testing
