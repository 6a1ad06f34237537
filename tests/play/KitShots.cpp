/*
 * Draws the shared interface parts in an offscreen window and takes named pictures of them, with
 * checks by pixel, text and promise beside the pictures. The kit itself is cloned from its
 * template into the scene, while the dialogs and the intro are opened through the common
 * interface. Every picture goes through one helper, which plays a moment before shooting.
 */
#include "play/support/GameTest.h"
#include "ui/Background/BackgroundManager.h"
#include "ui/Helpers/WindowAnimator.h"
#include "ui/Windows/Elements/DiscreteProgressbar.h"
#include "ui/support/UITest.h"

namespace Vorlen::Testing {
namespace {

class KitShots : public UITest {
protected:
    Texture Shoot(std::string_view name) {
        // Half a second passes before each picture, so callers need no wait of their own after
        // opening a dialog.
        RunFor(0.5);
        return ShootScreen(window, name, [this](double seconds) { RunFrame(seconds); });
    }

    Window window{"Kit", 1280, 720, Window::Kind::Offscreen};
};

TEST_F(KitShots, TheKitFitsEveryScreenAndItsButtonsShowTheirState) {
    SceneObject& kit = *Resources::Load<Template>("UI/Kit")->Root().Clone(&driver.Find("Windows"));
    kit.GetComponentInChildren<UI::DiscreteProgressbar>()->SetValue(2, 1);
    ASSERT_TRUE(Await(kit.GetComponent<UI::WindowAnimator>()->Show()));
    UI::BackgroundManager::Set(UI::BackgroundType::StaticBlurredDark);
    // The list ends with 1280 by 720, the window's first size, so the pixel checks below are made
    // at that size.
    for (const auto& [width, height] : {std::pair(1920, 1080), {1024, 768}, {1680, 720}, {1280, 720}}) {
        window.Resize(width, height);
        Shoot("Kit");
    }

    const Vector2 center = driver.Reach("Primary");
    // Each call captures the window anew, 120 pixels left of the button's centre, so the same spot
    // can be compared from state to state.
    const auto face = [&] { return window.Capture().GetPixel(RoundToInt(center.x) - 120, RoundToInt(center.y)); };
    const Color idle = face();
    // An idle red of 0.9 needs a blue below 0.4 here, and a red below 0.8 once the finger is down.
    EXPECT_GT(idle.r, idle.b + 0.5f);
    driver.FingerDown(center);
    EXPECT_LT(face().r, idle.r - 0.1f);
    driver.Get<Button>("Primary").SetInteractable(false);
    // Red and blue nearly equal mean that the button has lost its colour, although the finger is
    // still down.
    EXPECT_NEAR(face().r, face().b, 0.1f);
}

TEST_F(KitShots, TheCommonDialogs) {
    ASSERT_TRUE(Await(commonUI.ShowLoadingScreen()));
    // Raised by hand, so that the loading screen has progress to show without a download.
    bundles.OnDownloadProgressChanged.Raise(3'000'000, 5'000'000);
    Shoot("Loading");

    commonUI.ShowTutorialShowQuestion();
    Shoot("ModalYesNo");
    driver.Tap("Accept");

    commonUI.ShowMessage("#update_required_title", "#update_required_message");
    driver.Reach("Ok");
    Shoot("Message");
    driver.Tap("Ok");

    commonUI.ShowUpdateRequiredMessage();
    driver.Reach("Update");
    Shoot("UpdateRequiredMessage");
}

TEST_F(KitShots, TheIntroTurnsItsPagesAndResolvesOnceItHasFadedOut) {
    const IPromise<> told = commonUI.ShowTutorialIntro();
    driver.Tap("TutorialIntro/Continue");
    const std::string first = driver.TextOf("Story");
    RunFor(2);
    EXPECT_EQ(driver.TextOf("Story"), first) << "a tap during the fade is ignored";
    Shoot("TutorialIntro");

    // The loop ends at the first text seen before. With pages A, B and C it stores each and taps
    // on; the tap on C turns no page, so C comes up again and the insertion fails. That last tap
    // also starts the fade, during which the promise must still be pending.
    std::set<std::string> pages;
    while (pages.insert(driver.TextOf("Story")).second) driver.Tap("TutorialIntro/Continue");
    EXPECT_GT(pages.size(), 1);
    EXPECT_TRUE(told.IsPending());
    driver.WaitUntilGone("TutorialIntro");
    EXPECT_TRUE(told.IsResolved());
}

}  // namespace

}  // namespace Vorlen::Testing
