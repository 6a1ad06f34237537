/*
 * Drives an Animator through states written as JSON and checks where its child ends up after
 * frames of known length. Make() builds an animated object with one child, `Arm`, resting at (1,
 * 0, 0). A first RunFrame() lets the trigger or flag take effect, and the timed frames after it
 * advance the state. The lengths are chosen so that the expected values can be worked out by hand.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

// Gives the tracks a plain number to animate; Describe() is what makes it reachable as
// `Fader.alpha`.
struct Fader final : Component {
    float alpha = 1;
    void Describe(Fields& fields) override { fields.Add("alpha", alpha); }
};
VORLEN_COMPONENT(Fader);

class AnimatorTest : public SceneTest {
protected:
    void Make(std::string_view settings) {
        const std::string json = Format(R"({"components": {"Animator": {0} }, "children": [
            {"name": "Arm", "position": [1, 0, 0], "components": {"Fader": null} }]})",
                                        settings);
        animator = ReadTemplate(json).Clone()->GetComponent<Animator>();
        arm = animator->GetObject().Find("Arm");
    }

    Animator* animator = nullptr;
    SceneObject* arm = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysAStateToItsExitTimeAndThenTheObjectRests) {
    Make(R"({"states": [{"name": "Idle"}, {"name": "Wave", "tracks": [
                {"target": "Arm", "position": [[0, 0], [1, [0, 4, 0]]], "field": "Fader.alpha", "value": [[0, 1], [1, 0]]}]}],
             "transitions": [{"to": "Wave", "trigger": "Hello"}, {"from": "Wave", "to": "Idle", "exitTime": 1}]})");
    animator->SetTrigger("Hello");
    RunFrame();
    RunFrame(0.25);
    EXPECT_EQ(animator->CurrentState(), "Wave");
    // A quarter of the way to 4 is 1, and it is added to the resting position: (1, 0, 0) becomes
    // (1, 1, 0). Alpha falls from 1 to 0.75 in the same time.
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(arm->GetComponent<Fader>()->alpha, 0.75f);

    // Together 1.05 seconds, just past the exit time of 1.
    RunFrame(0.8);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(arm->GetComponent<Fader>()->alpha, 1);
}

TEST_F(AnimatorTest, FlagLoopsAStateAtItsSpeedAndDisablingForgetsIt) {
    Make(R"({"states": [{"name": "Idle"}, {"name": "Run", "loop": true, "speedParameter": "Pace", "tracks": [
                {"target": "Arm", "scale": [[0, 1], [1, 3]]}]}],
             "transitions": [{"to": "Run", "when": "Moving"}, {"to": "Idle", "unless": "Moving"}]})");
    animator->SetBool("Moving", true);
    animator->SetFloat("Pace", 2);
    RunFrame();
    RunFrame(0.75);
    // At pace 2, 0.75 seconds play 1.5 rounds of the one-second loop. Halfway through the second
    // round the scale lies midway between 1 and 3.
    EXPECT_NEAR(arm->LocalScale().x, 2, 1e-4);

    // `Moving` is not set again. If the flag outlived the deactivation, the animator would go back
    // to `Run`.
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(arm->LocalScale(), Vector3(1));
}

TEST_F(AnimatorTest, ABlendStartsWhereTheObjectIsEvenHalfwayThroughAnother) {
    Make(R"({"states": [{"name": "Down"}, {"name": "Up", "tracks": [{"target": "Arm", "position": [[0, [0, 4, 0]]]}]}],
             "transitions": [{"from": "Down", "to": "Up", "when": "Raised", "blend": 0.5},
                             {"from": "Up", "to": "Down", "unless": "Raised", "blend": 0.5}]})");
    animator->SetBool("Raised", true);
    RunFrame();
    RunFrame(0.25);
    // Half of the 0.5 second blend has passed, so the arm is halfway up to 4.
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 2, 0));

    animator->SetBool("Raised", false);
    RunFrame(0.25);
    EXPECT_EQ(animator->CurrentState(), "Down");
    // The new blend starts from height 2, where the broken-off one left the arm. Starting from the
    // full pose of `Up` would make it jump to 4. Another 0.25 seconds then halve the height to 1.
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 2, 0));
    RunFrame(0.25);
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 1, 0));
    RunFrame(0.5);
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(AnimatorTest, UnscaledModePlaysWhilePaused) {
    Make(R"({"unscaledTime": true, "states": [{"name": "Intro", "duration": 1}, {"name": "Done"}],
             "transitions": [{"from": "Intro", "to": "Done", "exitTime": 1}]})");
    // Scaled time stands still from here, so only real time can bring `Intro` to its end at 1
    // second.
    Time::SetScale(0);
    RunFor(0.9);
    EXPECT_EQ(animator->CurrentState(), "Intro");
    RunFor(0.2);
    EXPECT_EQ(animator->CurrentState(), "Done");
}

TEST_F(AnimatorTest, RefusesAFieldThatDoesNotExist) {
    EXPECT_THROW(
        Make(R"({"states": [{"name": "A", "tracks": [{"target": "Arm", "field": "Fader.glow", "value": [[0, 1]]}]}]})"),
        JsonError);
}

}  // namespace
}  // namespace Vorlen::Testing
