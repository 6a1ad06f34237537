/*
 * Sends simulated touches through the game's input system and checks which of them become taps,
 * holds, drags, pans or pinches. The fixture loads the camera and input services from resources
 * and replaces only the window manager, whose flags claim clicks or drags for the interface. A
 * Ground object notes the calls it gets, while the camera is judged by its pivot, its field of
 * view and where world points land on screen. Touches take effect as frames run, so the helpers
 * and tests run frames after each change. ElasticRange and SmartFOV are also tested on their own,
 * without touches.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IInputSystem.h"
#include "core/Interfaces/ILongHitHandler.h"
#include "core/Interfaces/IShortHitHandler.h"
#include "data/support/ContentTest.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "presentation/CameraController/CameraController.h"
#include "presentation/CameraController/SmartFOV.h"
#include "presentation/InputSystem/CameraControlInterruptor.h"
#include "presentation/InputSystem/EventSystemControl.h"

namespace Vorlen::Testing {
namespace {

using namespace Presentation;

// Only IsPointHandledByUI matters to these tests: `button` claims clicks and `list` claims drags.
// The other methods do nothing or return empty results.
struct Windows final : IUIManager, Object {
    void IsPointHandledByUI(Vector2, bool& click, bool& drag) override {
        std::tie(click, drag) = std::pair(button, list);
    }
    bool IsFullscreenWindowShown() const override { return false; }

    void Init(IEventSystemControl&) override {}
    void ListenToServer(IServerAPIClient&) override {}
    IPromise<> NotifyAboutNewGameMode(GameMode) override { return {}; }
    IUIManager& ClearStack() override { return *this; }
    const UI::WindowType* GetActiveWindowType() const override { return nullptr; }
    IPromise<bool> ShowErrorMessage(ErrorType, const std::string&, const std::string&, const std::string&,
                                    const std::string&) override {
        return {};
    }
    void HideErrorMessage(ErrorType) override {}
    IWindow* WarmUpWindow(const UI::WindowType&) override { return nullptr; }
    void AddWindowToStack(const UI::WindowType&, IWindow::InitAction) override {}
    IPromise<IWindow*> ShowWindow(const UI::WindowType&, IWindow::InitAction) override { return {}; }
    bool HasWindow(const UI::WindowType&) const override { return false; }

    bool button = false;
    bool list = false;
};

// Notes each call in order as a word in `told`. While `takesDrags` is false it declines drags,
// which leaves them to the camera as pans.
struct Ground final : Component, IShortHitHandler, ILongHitHandler, IDragHandler {
    void HandleShortHit(const RaycastHit&) override { told += "tap "; }
    void HandleLongHit() override { told += "hold "; }
    bool DragTryStart(Vector2) override { return takesDrags; }
    void DragHandle(Vector2, Vector2) override { told += "drag "; }
    void DragFinish() override { told += "drop "; }

    bool takesDrags = false;
    std::string told;
};

class CameraAndTouchTest : public ContentTest {
protected:
    CameraAndTouchTest() {
        ground.GetObject().SetLayer(Layer("Ground"));
        // Touches need a collider to hit, and this one is wide enough to lie under the fingers
        // wherever the camera pans in these tests.
        ground.GetObject().AddComponent<BoxCollider>()->size = {500, 0.1f, 500};
        MakeFromResource<IInputSystem>("Services/InputSystem").Init(camera, blocks, windows);
        RunFrame();
    }

    void Press(Vector2 offset = {}, int finger = 0) { input.PressTouch(finger, Screen::Size() / 2.0f + offset); }
    void MoveTo(Vector2 offset, int finger = 0) { input.MoveTouch(finger, Screen::Size() / 2.0f + offset); }

    // With no distance this is a tap, or a hold if `seconds` is long enough. The release is
    // reported at the screen's centre even after a move, so a pan has to keep the place of the
    // last move.
    void Swipe(float pixels, double seconds = 0.1) {
        Press();
        RunFor(seconds);
        MoveTo({pixels, 0});
        RunFrame();
        input.ReleaseTouch(0, Screen::Size() / 2.0f);
        RunFrames(5);
    }

    float PivotX() const { return camera.GetObject().Position().x; }

    // Members are built in this order before the constructor's body runs, so the camera, blocks
    // and windows exist when Init receives them.
    Input& input = Input::Current();
    Windows windows;
    CameraController& camera = MakeFromResource<CameraController>("Services/CameraController");
    EventSystemControl& blocks = AddService<IEventSystemControl, EventSystemControl>();
    Ground& ground = *SceneObject::Create("Ground")->AddComponent<Ground>();
};

// A step from inside to 101 ends near 101 wherever it began. From 105, even a step to 1000 stays
// short of 110, and a step back towards the range, from -8 to -3, is taken in full.
TEST(ElasticRange, AStepFromAnywhereInsideEndsInTheBand) {
    const ElasticRange range{-10, 0, 100, 10};
    for (const float from : {100.0f, 95.0f, 89.9f, 80.0f, 0.0f})
        EXPECT_NEAR(range.Stretch(from, 101), 101, 0.05) << from;
    EXPECT_LT(range.Stretch(105, 1000), 110);
    EXPECT_EQ(range.Stretch(-8, -3), -3);
}

using FieldOfViewTest = SceneTest;

TEST_F(FieldOfViewTest, ALensKeepsItsWidthOnAWideScreenAndZoomsUnlessItIsFlat) {
    const auto make = [&](const std::string& components) {
        return ReadTemplate(R"({"components": {)" + components + "}}").Clone()->GetComponent<SmartFOV>();
    };
    SmartFOV& lens = *make(R"("Camera": {}, "SmartFOV": {})");
    lens.AdjustForResolution(2000, 1000);
    // On a screen twice as wide as high, a width of 60 degrees needs a height of 2 * atan(tan(30)
    // / 2) = 32.20 degrees. A zoom of 2 then halves the angle itself.
    EXPECT_NEAR(lens.GetComponent<Camera>()->FieldOfView(), 32.20, 0.01);
    lens.ApplyZoom(2);
    EXPECT_NEAR(lens.GetComponent<Camera>()->FieldOfView(), 16.10, 0.01);

    // A half-width of 20 on a screen twice as wide as high is a half-height of 10; the height asked for is 20.
    const std::pair<std::string, float> mixes[] = {
        {"Min", 10}, {"Max", 20}, {"Average", 15}, {"Horizontal", 10}, {"Vertical", 20}};
    for (const auto& [mix, size] : mixes) {
        SmartFOV& flat = *make(R"("Camera": {"orthographic": true}, "SmartFOV": {"mixType": ")" + mix + R"("})");
        flat.AdjustForResolution(2000, 1000);
        // A flat lens must ignore the zoom, so the sizes expected are those from before it.
        flat.ApplyZoom(2);
        EXPECT_FLOAT_EQ(flat.GetComponent<Camera>()->OrthographicSize(), size) << mix;
    }
}

TEST_F(CameraAndTouchTest, TouchesBecomeTapsHoldsAndPansUnlessTheInterfaceHasThem) {
    Swipe(0);
    Swipe(0, 1.5);
    windows.button = true;
    Swipe(0);
    // The third swipe leaves no word because the interface claims the click.
    EXPECT_EQ(ground.told, "tap hold ");

    const Vector3 grabbed = camera.GetWorldPositionInScreenCenter();
    Swipe(100);
    // The ground point that was at the centre must have followed the finger by its 100 pixels.
    EXPECT_NEAR(camera.WorldToScreenPoint(grabbed).x, Screen::Width() / 2 + 100, 1);

    windows.list = true;
    const float before = PivotX();
    Swipe(100);
    EXPECT_EQ(PivotX(), before);
}

TEST_F(CameraAndTouchTest, ABlockEndsADragAndFreesTheCamera) {
    ground.takesDrags = true;
    Press();
    RunFrame();
    MoveTo({50, 0});
    RunFrame();
    // The block itself has to end the drag, as the finger is still down. Cancelling the touches
    // then keeps that finger from starting anything once the block is lifted.
    blocks.Block(EventSystemClient::Tutorial);
    input.CancelTouches();
    RunFrames(2);
    blocks.ReleaseAll();

    Swipe(50);
    EXPECT_EQ(ground.told, "drag drop drag drop ");
    // One pair of words is from the blocked drag and one from the swipe after it. The pivot stays
    // at 0 because the ground took both drags.
    EXPECT_EQ(PivotX(), 0);
}

TEST_F(CameraAndTouchTest, PinchZoomsEvenFromOnePoint) {
    const float wide = camera.GetGameCameraInstance()->FieldOfView();
    Press({}, 0);
    Press({}, 1);
    // Both fingers start on one point, and a distance of 0 can't be a base for a ratio. The zoom
    // therefore counts from 100, and 150 / 100 = 1.5.
    for (const float apart : {0, 100, 150}) {
        MoveTo({apart, 0}, 1);
        RunFrames(2);
    }
    EXPECT_NEAR(camera.GetGameCameraInstance()->FieldOfView(), wide / 1.5f, 0.01);
}

TEST_F(CameraAndTouchTest, ALockedMoveEndsInsideTheBoundsAndAPanSpringsBack) {
    // The bounds are a centre and half-sizes, so x runs from 5 to 15 and the move asked to go to
    // 90 ends at 15.
    camera.SetBounds({{10, 0, 0}, {5, 0, 5}});
    camera.PlayCenterOn({90, 0, 0}, true, false, 1);
    EXPECT_FALSE(camera.TryGrabControl());
    RunFor(1.1);
    EXPECT_FLOAT_EQ(PivotX(), 15);

    Swipe(-300);
    // Five frames after the release the camera must still be past the bound, which shows that it
    // springs back over time and doesn't jump.
    EXPECT_GT(PivotX(), 15);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(PivotX(), 15);
}

}  // namespace
}  // namespace Vorlen::Testing
