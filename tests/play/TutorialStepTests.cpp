#include <gmock/gmock.h>

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IProfileManager.h"
#include "engine/base/Serialisation.h"
#include "engine/canvas/Widgets/Button.h"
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
        Json config;
        config["chains"] = ToJson(std::vector{chain});
        tracker.Init(std::make_shared<TutorialConfig>(FromJson<TutorialConfig>(config)), markers,
                     Services::ProfileManager().Quests());
        tracker.OnStepCompleted.Add(this, [this](const std::string&, const std::string& id) { done.push_back(id); });
        world.OnFrameStart.Add(&tracker, &UI::ProgressTracker::ProcessMarkers);
    }

    UI::MarkersTracker markers;
    UI::ProgressTracker tracker;
    std::vector<std::string> done;
    int taps = 0;
};

TEST_F(TutorialStepTest, SilentStepsTapTheirMarkerAndOnlyOneKindLocksInput) {
    StartChain({{.id = "free", .showDelay = 1, .stepType = SilentNoLock},
                {.id = "locked", .showDelay = 1, .stepType = SilentWithLock}});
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
    driver.Press(Key::Back);
    Play(1);
    EXPECT_THAT(done, ElementsAre("click", "back"));
    EXPECT_FALSE(Driver::TryFind("Marked/Hint"));
}

TEST_F(TutorialStepTest, AnOverlayThatLosesItsPlaceOrItsChainLeavesTheGameRunning) {
    StartChain({{.id = "tell", .showDelay = 2, .stepType = FullScreenButton_NoTint, .pauseTime = true}});
    driver.Reach("Tutorial/Touch");
    EXPECT_TRUE(TimeManager::IsPaused());
    Services::UIManager().ClearStack().StackingShow<UI::TransitionWindow>();
    driver.WaitUntil([] { return !TimeManager::IsPaused(); }, "the pause to end");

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
    const auto touchCoversMarker = [this] {
        const Rect touch = RectTransform::Of(driver.Find("Tutorial/Touch")).ScreenRect();
        const Rect marked = RectTransform::Of(driver.Find("Marked")).ScreenRect();
        return glm::distance(touch.Min(), marked.Min()) < 1 && glm::distance(touch.Max(), marked.Max()) < 1;
    };
    EXPECT_TRUE(touchCoversMarker());
    window.Resize(1024, 768);
    Play(0.1);
    EXPECT_TRUE(touchCoversMarker());

    driver.Tap("Tutorial/Touch");
    Settle();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(done, ElementsAre("tap"));
}

}  // namespace
}  // namespace Vorlen::Testing
