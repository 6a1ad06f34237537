/*
 * Tests how the window manager stacks, shows, hides and destroys windows, and how dialogs, the
 * loading screen and the error panel behave with it. The first tests use probe windows made from
 * bare templates, which write their hooks into a string that a test takes and compares, along with
 * the names of the windows seen. The later ones open the game's own dialogs and read and tap them
 * through the driver. Showing and hiding answer with promises, so a test awaits them or runs
 * frames before it looks at the outcome.
 */
#include <gmock/gmock.h>

#include "data/SharedData/Config/TutorialConfig.h"
#include "data/support/FakeBundles.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "presentation/support/HeardAudio.h"
#include "ui/Background/BackgroundManager.h"
#include "ui/Windows/Common/Loading.h"
#include "ui/Windows/Common/Message.h"
#include "ui/Windows/Common/ModalYesNo.h"
#include "ui/Windows/Common/TransitionWindow.h"
#include "ui/Windows/Tooltips/TooltipsController.h"
#include "ui/support/UITest.h"

namespace Vorlen::Testing {
namespace {

using namespace UI;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks.
class Probe : public BaseWindowWith<std::string> {
public:
    // Empties the record as it hands it over, so the next check covers only what came after this
    // one.
    std::string Take() { return std::exchange(heard, {}); }

    // Runs in the middle of the opening, where a test can throw or ask for another window. It
    // starts as an empty lambda because calling a std::function without a target throws.
    std::function<void()> whileShowing = [] {};

private:
    void OnInit() override { heard += "init:" + initData + " "; }
    void OnShowing() override {
        heard += "showing ";
        whileShowing();
    }
    void OnShown() override { heard += "shown "; }
    void OnSetInitDataWhileVisible() override { heard += "data:" + initData + " "; }
    void OnFocused() override { heard += "focused "; }
    void OnHiding() override { heard += "hiding "; }
    void OnHidden() override { heard += "hidden "; }
    void OnWindowCoverClick() override { heard += "cover "; }

    std::string heard;
};

// Declares a probe with its window options. The name has to end in "Probe", or ProbeTemplates has
// no template for it.
#define PROBE(Name, ...)                 \
    struct Name final : Probe {          \
        static const WindowType& Type(); \
    };                                   \
    VORLEN_WINDOW(Name, __VA_ARGS__)

PROBE(HudProbe, .modes = {GameMode::Meta}, .visibility = Hud);
PROBE(ScreenProbe, .background = BlurredCameraView, .visibility = NothingIsVisible);
PROBE(PopupProbe, .visibility = TintedRaycastBlocker);
PROBE(PriorityProbe, .priority = true, .visibility = TransparentRaycastBlocker);
// Its name does not end in "Probe", so loading it gives an empty asset; it is the window that
// cannot be made.
PROBE(WithoutTemplate, .visibility = TintedRaycastBlocker);

/// Gives each probe a bare template.
struct ProbeTemplates final : IAssetSource {
    AnyAsset Load(std::string_view path) override {
        // Only the last part of the path counts: "Windows/Client/PopupProbe" gives a template
        // named PopupProbe with one component of the same name.
        const std::string name(Split(path, '/').back());
        if (!name.ends_with("Probe")) return path == "BackgroundManager" ? background : AnyAsset();
        ContentReader reader;
        return Template::Read(Json::Map{{"name", name}, {"components", Json::Map{{name, Json()}}}}, reader);
    }

    // Loaded through the source in use before this one, as make_shared finishes the object before
    // SetSource installs it. Asked for later, the call would come back to Load above.
    AnyAsset background = Resources::LoadAny("BackgroundManager");
};

class WindowManagerTest : public UITest {
protected:
    WindowManagerTest() { Resources::SetSource(std::make_shared<ProbeTemplates>()); }

    template <class T>
    T& Show(std::string data = {}) {
        EXPECT_TRUE(Await(uiManager.StackingShow<T>(data)));
        // WarmUp answers with the window that already exists for the type, so this is the one just
        // shown.
        return *uiManager.WarmUp<T>();
    }

    /// Back to front.
    std::string Seen() {
        std::string names;
        for (const SceneObject* child : driver.Find("Windows").Children()) {
            // Hidden windows stay in the layer as inactive children, so they are passed over. The
            // cover that catches clicks is a child too and appears in the list as "Cover".
            if (child->ActiveSelf()) names += child->Name() + " ";
        }
        return names;
    }
};

TEST_F(WindowManagerTest, HooksComeInOrderWithInputBlockedMeanwhile) {
    const IPromise<> shown = uiManager.StackingShow<PopupProbe>(std::string("a"));
    EXPECT_TRUE(eventSystemControl.IsBlocked());
    auto& popup = *uiManager.WarmUp<PopupProbe>();
    // Asked for while the window is still opening, the hide waits its turn: the hooks of the show
    // come first and complete, and then those of the hide.
    const IPromise<> hidden = popup.StackingHide();
    ASSERT_TRUE(Await(shown));
    EXPECT_EQ(popup.Take(), "init:a showing shown focused ");
    ASSERT_TRUE(Await(hidden));
    EXPECT_EQ(popup.Take(), "hiding hidden ");
    EXPECT_FALSE(eventSystemControl.IsBlocked());
    EXPECT_EQ(Seen(), "");

    Show<PopupProbe>("b").Take();
    Show<PopupProbe>("c");
    // The window was already on top, so it is not shown anew but gets the new data and the focus.
    EXPECT_EQ(popup.Take(), "data:c focused ");
    popup.SetOneTimeCloseDelay(2);
    // The shorter delay does not replace the longer one. The first hide only takes away one of the
    // two places on the stack and leaves the delay unused; the second waits the 2 s and then takes
    // about 0.25 s to close.
    popup.SetOneTimeCloseDelay(1);
    ASSERT_TRUE(Await(popup.StackingHide()));
    EXPECT_TRUE(popup.Shown()) << "it was stacked twice";
    const double start = Time::Real();
    ASSERT_TRUE(Await(popup.StackingHide()));
    EXPECT_NEAR(Time::Real() - start, 2.25, 0.1);
}

TEST_F(WindowManagerTest, TheStackDecidesWhatIsSeenCoveredAndGivenTheBackKey) {
    auto& hud = Show<HudProbe>("hud");
    auto& popup = Show<PopupProbe>();
    EXPECT_EQ(Seen(), "HudProbe Cover PopupProbe ");
    popup.Take();
    // The corner lies outside the popup, so the tap lands on the cover, which passes it on to the
    // window above it.
    driver.TapAt({5, 5});
    EXPECT_EQ(popup.Take(), "cover ");
    bool click = false, drag = false;
    uiManager.IsPointHandledByUI({5, 5}, click, drag);
    // The cover takes clicks at this point but leaves drags alone.
    EXPECT_TRUE(click && !drag);

    Show<ScreenProbe>();
    EXPECT_EQ(Seen(), "ScreenProbe ");
    EXPECT_TRUE(uiManager.IsFullscreenWindowShown());

    hud.Take();
    // The first press closes the screen and the second the popup, which leaves the HUD alone.
    driver.Press(Key::Back);
    driver.Press(Key::Back);
    ASSERT_TRUE(RunUntil([&] { return Seen() == "HudProbe " && !eventSystemControl.IsBlocked(); }));
    EXPECT_EQ(hud.Take(), "showing shown focused ") << "an uncovered window keeps its data";
    uiManager.IsPointHandledByUI({5, 5}, click, drag);
    EXPECT_FALSE(click || drag);
}

TEST_F(WindowManagerTest, WindowsKeepTheirPlaceAsOthersComeAndGoUnlessOneCannotBeMade) {
    Show<HudProbe>();
    Show<PopupProbe>();
    const IPromise<> opened = uiManager.StackingShow<ScreenProbe>(std::string());
    RunFrame();
    EXPECT_EQ(Seen(), "ScreenProbe HudProbe PopupProbe ") << "those that go fade in front";
    ASSERT_TRUE(Await(opened));

    // The popup is now on the stack twice, below the screen and above it, with one window serving
    // both places. Closing the upper one must therefore hide it, although it is still on the stack
    // further down.
    Show<PopupProbe>();
    const IPromise<> closed = uiManager.WarmUp<PopupProbe>()->StackingHide();
    RunFrame();
    EXPECT_EQ(Seen(), "ScreenProbe PopupProbe ");
    ASSERT_TRUE(Await(closed));
    EXPECT_EQ(Seen(), "ScreenProbe ");

    ASSERT_TRUE(Await(uiManager.WarmUp<ScreenProbe>()->StackingHide()));
    // With the screen gone the popup is on top again, so this adds a second entry for it and
    // changes nothing on the screen.
    Show<PopupProbe>();
    EXPECT_EQ(Seen(), "HudProbe Cover PopupProbe ");
    EXPECT_FALSE(Await(uiManager.StackingShow<WithoutTemplate>(std::string())));
    // The error is expected, so it is taken out of the log.
    log.Take("cant load window resource");
    EXPECT_EQ(Seen(), "HudProbe Cover PopupProbe ") << "nothing is moved when a window is missing";
}

TEST_F(WindowManagerTest, AWindowOpenedUnderAPriorityWindowGetsItsOwnData) {
    auto& popup = Show<PopupProbe>("old");
    ASSERT_TRUE(Await(popup.StackingHide()));
    auto& priority = Show<PriorityProbe>("mine");
    popup.Take();
    priority.Take();

    Show<PopupProbe>("new");
    EXPECT_EQ(Seen(), "PopupProbe Cover PriorityProbe ");
    // The popup goes in below the priority window, so it is shown but gets no focus; that goes to
    // the priority window again. Its data must be "new", not the "old" it was closed with.
    EXPECT_EQ(popup.Take(), "init:new showing shown ");
    EXPECT_EQ(priority.Take(), "focused ");
}

TEST_F(WindowManagerTest, AFailedTransitionLeavesTheManagerAndTheWindowUsable) {
    EXPECT_FALSE(Await(uiManager.StackingShow<WithoutTemplate>(std::string())));
    EXPECT_GT(log.Take("cant load window resource: 'Windows/Client/WithoutTemplate'"), 0);
    EXPECT_FALSE(eventSystemControl.IsBlocked());
    // The second failure starts from an empty stack.
    uiManager.ClearStack();

    auto& popup = *uiManager.WarmUp<PopupProbe>();
    popup.whileShowing = [] { throw std::runtime_error("broken"); };
    const IPromise<> failing = uiManager.StackingShow<PopupProbe>(std::string());
    // This request was queued behind the one whose hook throws, and fails along with it. The block
    // on input must still be lifted.
    EXPECT_FALSE(Await(uiManager.StackingShow<HudProbe>(std::string())));
    EXPECT_TRUE(failing.IsRejected());
    EXPECT_GT(log.Take("broken"), 0);
    EXPECT_FALSE(eventSystemControl.IsBlocked());

    ASSERT_TRUE(Await(popup.StackingHide()));
    // Replaces the throwing hook before the popup opens again. The new one asks for a window
    // during a transition, which has to wait for that transition and then still be carried out.
    popup.whileShowing = [&] { uiManager.StackingShow<PriorityProbe>(std::string()); };
    Show<PopupProbe>();
    EXPECT_TRUE(RunUntil([&] { return Seen() == "PopupProbe Cover PriorityProbe "; }));
}

TEST_F(WindowManagerTest, AModeChangeDestroysOnlyTheWindowsOfOtherModes) {
    // Handles, not references: the HUD is destroyed below, and a handle to it then turns false.
    // The popup names no modes, so it stays.
    const Handle<HudProbe> hud = &Show<HudProbe>("again");
    const Handle<PopupProbe> popup = &Show<PopupProbe>();
    ASSERT_TRUE(Await(uiManager.NotifyAboutNewGameMode(GameMode::Battle)));
    RunFrame();
    EXPECT_TRUE(!hud && popup);
    EXPECT_FALSE(uiManager.HasWindowInStack<HudProbe>());

    ASSERT_TRUE(Await(popup->StackingHide()));
    // The old HUD is gone, so WarmUp builds a new one and gives it the data of the last show.
    EXPECT_THAT(uiManager.WarmUp<HudProbe>()->Take(), HasSubstr("init:again"));
}

TEST_F(WindowManagerTest, TheSceneCameraIsOffBehindABackdropAndComesBack) {
    SceneObject& camera = *ReadTemplate(R"({"components": {"Camera": {"main": true}}})").Clone();
    auto& screen = Show<ScreenProbe>();
    EXPECT_FALSE(camera.ActiveSelf());
    uiManager.ClearStack();
    Show<HudProbe>();
    // The camera was switched off while its blurred picture stood in for the scene. The HUD has no
    // backdrop, so the camera must come back and the picture go.
    EXPECT_TRUE(RunUntil([&] { return camera.ActiveSelf() && !Driver::TryFind("Backdrop/Picture"); }));
    EXPECT_FALSE(screen.Shown());

    // The second call asks for the same type as the first, so the error is logged once.
    for (int twice = 0; twice < 2; ++twice) BackgroundManager::Set(BackgroundType{5});
    EXPECT_EQ(log.Take("unknown background type: 5"), 1);
}

TEST_F(WindowManagerTest, TheLoadingPictureReplacesAnotherBackdropOnlyOnceTheWindowsThatGoHaveGone) {
    auto& screen = Show<ScreenProbe>();
    const auto& picture = driver.Get<RawImage>("Backdrop/Picture");
    const std::string cameraView = picture.GetTexture()->Name();
    uiManager.ClearStack();
    const IPromise<> emptied = screen.StackingHide();
    ASSERT_TRUE(RunUntil([&] {
        // Inside the polled condition the check is repeated until the window is gone, so a picture
        // swapped too early would be noticed.
        EXPECT_EQ(picture.GetTexture()->Name(), cameraView) << "while the window is still seen";
        return !screen.GetObject().ActiveSelf();
    }));
    ASSERT_TRUE(Await(emptied));
    EXPECT_NE(picture.GetTexture()->Name(), cameraView);

    auto& hud = Show<HudProbe>();
    // The HUD has no background of its own, so the texture is dropped, and the next part starts
    // with the scene in view.
    ASSERT_TRUE(RunUntil([&] { return !picture.GetTexture(); }));
    uiManager.ClearStack();
    hud.StackingHide();
    RunFrame();
    // With no other backdrop to replace, the loading picture need not wait: it is there while the
    // HUD is still active.
    EXPECT_TRUE(hud.GetObject().ActiveSelf() && picture.GetTexture())
        << "over the scene it fades in as the window goes";
}

TEST_F(WindowManagerTest, ACameraThatOutlivesItsSceneIsCaughtAgainInTheNext) {
    SceneObject& camera = *ReadTemplate(R"({"components": {"Camera": {"main": true}}})").Clone();
    Show<ScreenProbe>();
    ASSERT_FALSE(camera.ActiveSelf());
    uiManager.ClearStack();
    Show<PopupProbe>();
    // Like the services, the camera and the windows stay.
    for (SceneObject* kept : world.TopObjects()) kept->KeepAcrossScenes();
    // An empty scene; the next line takes the template from the back of `templates`.
    ReadTemplate("{}");
    world.AddScene("Next", templates.back());
    world.LoadScene("Next");
    RunFrame();

    int pictures = 0;
    camera.GetComponent<Camera>()->OnAfterRender.Add(this, [&pictures] { ++pictures; });
    uiManager.ClearStack();
    Show<ScreenProbe>();
    // A render after the count began shows that a new picture was taken, and the inactive camera
    // that the backdrop has then taken over. The old picture alone would leave the count at 0.
    EXPECT_TRUE(RunUntil([&] { return pictures > 0 && !camera.ActiveSelf(); })) << "the backdrop shows the new scene";
}

using DialogTest = UITest;

TEST_F(DialogTest, ADialogIsHeardOnceAsItOpensAndOnceAsItCloses) {
    HeardAudio audio;
    services.Install<IAudioManager>(audio);
    commonUI.ShowMessage("Title", "Text");
    RunFor(1);
    EXPECT_EQ(audio.played.size(), 1u);
    driver.Tap("Ok");
    RunFor(1);
    for (const char* clip : {"UI/Open", "UI/Click", "UI/Close"}) EXPECT_EQ(audio.Count(clip), 1) << clip;
}

TEST_F(DialogTest, QuestionsAskedTogetherAreShownAndAnsweredInTurn) {
    std::vector<bool> answers;
    const auto note = [&](bool yes) { answers.push_back(yes); };
    commonUI.ShowQuestion("First?", "Later").Done(this, note);
    // The name holds a closing tag, which the dialog must show as written.
    const IPromise<> last = commonUI.ShowEnterAnotherAccountQuestion(AccountType::Apple, "</b>Ann", 3).Done(this, note);

    driver.Reach("Accept");
    EXPECT_THAT(driver.TextsOf("ModalYesNo"), ElementsAre("First?", "Later", "Yes"));
    driver.Tap("Accept");
    EXPECT_THAT(answers, ElementsAre(true));

    driver.Reach("Accept");
    EXPECT_THAT(driver.TextsOf("ModalYesNo"), ElementsAre(HasSubstr("</b>Ann, level 3"), "No", "Yes"));
    // Back answers the question with no, so the caller is not left waiting.
    driver.Press(Key::Back);
    EXPECT_THAT(answers, ElementsAre(true, false));
    driver.WaitUntilGone("ModalYesNo");
    EXPECT_EQ(uiManager.GetActiveWindowType(), nullptr);
}

TEST_F(DialogTest, AMessageSweptAwayByTheLoadingScreenDoesNotHoldUpTheNext) {
    const IPromise<> swept = commonUI.ShowMessage("#ok", "#retry");
    driver.Reach("Ok");
    ASSERT_TRUE(Await(commonUI.ShowLoadingScreen()));
    EXPECT_FALSE(Driver::TryFind("Message"));

    const IPromise<> next = commonUI.ShowMessage("#ok", "#continue");
    driver.Tap("Ok");
    // The swept message was never answered, so its promise stays pending, but it must not keep its
    // place in the queue.
    EXPECT_TRUE(next.IsResolved() && swept.IsPending());

    const IPromise<> update = commonUI.ShowUpdateRequiredMessage();
    driver.Reach("Update");
    // Back does not close this message: the button can still be tapped afterwards.
    driver.Press(Key::Back);
    driver.Tap("Update");
    ASSERT_TRUE(Await(update));
    EXPECT_EQ(uiManager.GetActiveWindowType(), &Loading::Type());
}

TEST_F(DialogTest, TheLoadingBarIsSeenOnlyDuringADownload) {
    ASSERT_TRUE(Await(commonUI.ShowLoadingScreen()));
    EXPECT_FALSE(Driver::TryFind("Download"));
    bundles.OnDownloadProgressChanged.Raise(512, 2048);
    RunFor(3);
    // 512 of 2048 is a quarter, and 2048 bytes are written as 2.00 KB.
    EXPECT_NEAR(driver.Get<Slider>("Download").Value(), 0.25, 0.001);
    EXPECT_THAT(driver.TextsOf("Download"), ElementsAre("512 bytes/2.00 KB"));
    // A total of 0 ends the download, and the bar goes at once, without a frame in between.
    bundles.OnDownloadProgressChanged.Raise(0, 0);
    EXPECT_FALSE(Driver::TryFind("Download"));
    commonUI.HideLoadingScreen();
    driver.WaitUntilGone("Loading");
}

TEST_F(DialogTest, AnIntroWithoutPagesOnlyFadesOutAndResolves) {
    FakeBundles noPages;
    noPages.Put(TutorialConfig{});
    services.Install<IBundlesManager>(noPages);
    // Starts at -1, a value no fade gives, so a callback that never ran cannot pass for an alpha
    // of 0.
    float frameAlpha = -1;
    const IPromise<> told = commonUI.ShowTutorialIntro().Done(
        this, [&] { frameAlpha = driver.Get<CanvasGroup>("TutorialIntro/Frame").Alpha(); });
    ASSERT_TRUE(Await(told));
    EXPECT_EQ(log.Take("No tutorial intro strings set in tutorial config! Skpping intro"), 1);
    EXPECT_EQ(frameAlpha, 0) << "a fade-in ran alongside";
    driver.WaitUntilGone("TutorialIntro");
    // `noPages` ends with the test, so the usual bundles are put back before it goes.
    services.Install<IBundlesManager>(bundles);
}

TEST_F(DialogTest, TheErrorPanelWorksThroughAnyBlockAndNothingReplacesACriticalError) {
    const IPromise<bool> replaced = commonUI.ShowRetryConnectionQuestion(true, "#ok");
    std::optional<bool> retry;
    commonUI.ShowRetryConnectionQuestion(false, "#ok").Done(this, [&](bool pressed) { retry = pressed; });
    // The second question takes the place of the first, whose promise is rejected, so its caller
    // learns that no answer will come.
    EXPECT_TRUE(replaced.IsRejected());
    eventSystemControl.Block(EventSystemClient::ServerRequest);
    driver.Press(Key::Back);
    // Still without a value, which differs from a false: Back was not taken as an answer.
    EXPECT_EQ(retry, std::nullopt);
    driver.Tap("ErrorPanel/Action");
    EXPECT_EQ(retry, true);
    EXPECT_THAT(driver.TextsOf("ErrorPanel"), ElementsAre("Connecting to the server…"));

    uiManager.ShowErrorMessage(ErrorType::CriticalError, "Broken", "Restart", "", "");
    // While the critical error is up, the question resolves at once and leaves the panel as it is.
    // Hiding the connection error does not remove it either; that takes a hide for its own type.
    EXPECT_TRUE(commonUI.ShowRetryConnectionQuestion(true, "#ok").IsResolved());
    commonUI.HideConnectionErrorMessage();
    EXPECT_THAT(driver.TextsOf("ErrorPanel"), ElementsAre("Broken", "Restart"));
    uiManager.HideErrorMessage(ErrorType::CriticalError);
    EXPECT_FALSE(Driver::TryFind("ErrorPanel"));
}

TEST_F(DialogTest, TheErrorPanelComesOverATooltipThatWasShownBeforeIt) {
    commonUI.ShowMessage("Title", "Text");
    RunFor(1);
    TooltipsController::ShowTooltipForHudElement(RectTransform::Of(driver.Find("Ok")), std::nullopt, "A hint");
    const SceneObject& layers = uiManager.GetObject();
    ASSERT_EQ(layers.Children().back()->Name(), "TooltipsController");

    uiManager.ShowErrorMessage(ErrorType::Disconnect, "Lost", "Retry", "", "");
    // The last child is drawn in front, so the panel has to move behind the tooltip in the order
    // of children to cover it.
    EXPECT_EQ(layers.Children().back()->Name(), "ErrorPanel");
}

}  // namespace

}  // namespace Vorlen::Testing
