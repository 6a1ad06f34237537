/*
 * Queues touches, keys, text and wheel turns between frames and checks what the following frames
 * show of them. Nothing queued is visible until a frame has run, so a test sends its events first
 * and then calls RunFrame or PlayOut. The touch tests rest on one rule: a finger shows one phase
 * per frame, however quickly its events came.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class InputTest : public SceneTest {
protected:
    /// The phase of the first finger in each frame, until there is none.
    std::vector<TouchPhase> PlayOut() {
        std::vector<TouchPhase> phases;
        // Returns only once no finger is left, so each finger must have been released or cancelled
        // before.
        for (RunFrame(); !input.Touches().empty(); RunFrame()) phases.push_back(input.Touches()[0].phase);
        return phases;
    }

    float Spread() const { return glm::distance(input.Touches()[0].position, input.Touches()[1].position); }

    Input& input = Input::Current();
};

TEST_F(InputTest, AGestureQuickerThanAFrameStillShowsEachPhase) {
    // No finger is down yet, so this move must leave no trace. The two moves after the press share
    // one Moved frame.
    input.MoveTouch(0, {1, 1});
    input.PressTouch(0, {10, 10});
    input.MoveTouch(0, {20, 10});
    input.MoveTouch(0, {30, 10});
    input.ReleaseTouch(0, {30, 10});
    input.PressTouch(0, {50, 50});
    input.ReleaseTouch(0, {50, 50});
    EXPECT_THAT(PlayOut(), ElementsAre(Began, Moved, Ended, Began, Ended));
}

TEST_F(InputTest, MovesOfOneFrameAddUpAndLosingFocusCancels) {
    input.PressTouch(3, {10, 10});
    RunFrame();
    input.MoveTouch(3, {20, 10});
    input.MoveTouch(3, {25, 0});
    RunFrame();
    // From (10, 10) to (25, 0): the x parts 10 and 5 add up to 15.
    EXPECT_EQ(input.Touches()[0].delta, Vector2(15, -10));
    RunFrame();
    EXPECT_EQ(input.Touches()[0].phase, Stationary);
    input.CancelTouches();
    EXPECT_THAT(PlayOut(), ElementsAre(Canceled));
}

TEST_F(InputTest, KeysAndTextLastOneFrameInTheOrderTheyCame) {
    input.TypeText("a");
    input.PressKey(Key::Backspace);
    input.TypeText("é");
    input.TypeText("b");
    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    RunFrame();
    EXPECT_TRUE(input.WasPressed(Key::Backspace));
    // "é" and "b" came without a key between them and are joined; Backspace keeps "a" apart.
    EXPECT_THAT(input.Keystrokes(), ElementsAre(Keystroke("a"), Keystroke(Key::Backspace), Keystroke("éb")));
    RunFrame();
    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    EXPECT_THAT(input.Keystrokes(), IsEmpty());
}

TEST_F(InputTest, TheWheelIsAPinchUnlessSomeoneTakesIt) {
    input.TurnWheel({500, 300}, 2);
    RunFrames(2);
    ASSERT_EQ(input.Touches().size(), 2);
    const float before = Spread();
    RunFrame();
    EXPECT_GT(Spread(), before * 1.2f);
    EXPECT_THAT(PlayOut(), ElementsAre(Ended));

    input.TurnWheel({500, 300}, 2);
    RunFrame();
    // Taken before the pinch has put down its fingers, the turn yields no touch at all.
    input.ConsumeWheel();
    EXPECT_THAT(PlayOut(), ElementsAre());
}

}  // namespace
}  // namespace Vorlen::Testing
