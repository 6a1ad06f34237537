/*
 * Runs one tutorial step at a time as an overlay with a hole around the marked object. OnShowing
 * lays out the hole, the four shields around it and the touch area from the step's config and
 * marker; ShowStep then fills in the words and returns a promise. A tap or a finished drag ends
 * the step through Hide, which answers after the window has hidden. If the window goes away in
 * another way, OnHidden or OnUnload gives the answer Ignore. EndStep and OnUnload empty
 * stepDeferred as they take it, so a step is answered once.
 */
#include "ui/Windows/Tutorial/Tutorial.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout/Layout.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/render/Screen.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_WINDOW(Tutorial, .modes = {GameMode::Common}, .priority = true, .visibility = TransparentRaycastBlocker);

namespace {

using StepType = TutorialConfig::StepType;

constexpr Rect WholeScreen{0, 0, 1, 1};
// An empty hole in the middle, around which the four shields meet and cover the whole screen.
constexpr Rect NoHole{0.5f, 0.5f, 0, 0};
constexpr Vector2 ReferenceScreen{1920, 1080};
constexpr float FadeRate = 3;  ///< Per second.

void Cover(RectTransform& element, Vector2 min, Vector2 max) {
    element.SetAnchors(min, max);
    RectLayoutUtil::FitToAnchors(element);
}

void Cover(RectTransform& element, const Rect& rect) {
    Cover(element, rect.Min(), rect.Max());
}

}  // namespace

void Tutorial::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("stepTextBackground", stepTextBackground);
    fields.Required("stepText", stepText);
    fields.Required("shields", shields);
    fields.Required("highlightTransform", highlightTransform);
    fields.Required("highlightShapeImage", highlightShapeImage);
    fields.Add("highlightEdge", highlightEdge);
    fields.Required("animationTransform", animationTransform);
    fields.Required("stepLayout", stepLayout);
    fields.Required("poiTransform", poiTransform);
    fields.Required("poiButton", poiButton);
    fields.Required("hintsPanel", hintsPanel);
    fields.Required("hintsPanelHideMessage", hintsPanelHideMessage);
    fields.Required("blackBackgroundPanel", blackBackgroundPanel);
    fields.Add("hideBattleHintMessageDelay", hideBattleHintMessageDelay);
}

void Tutorial::OnLoad() {
    poiButton->onEvent.Add(this, &Tutorial::OnTouch);
    for (const auto& group : {hintsPanel, blackBackgroundPanel, hintsPanelHideMessage}) group->SetAlpha(0);
    hintsPanel->GetObject().SetActive(false);
    blackBackgroundPanel->GetObject().SetActive(false);
}

void Tutorial::OnShowing() {
    ClearText();
    LayOut();
    // The hand stays hidden until ShowStep knows whether the step wants it.
    animationTransform->GetObject().SetActive(false);
}

void Tutorial::OnHidden() {
    hintsPanel->SetAlpha(0);
    blackBackgroundPanel->SetAlpha(0);
    if (!stepDeferred) return;
    // Only a priority window can cover this one. Otherwise the stack was cleared, and the step would wait for ever.
    const WindowType* top = Services::UIManager().GetActiveWindowType();
    if (!top || !top->priority) EndStep().Resolve(ShowTutorialResult::Ignore);
}

void Tutorial::OnUnload() {
    // With battle hints on, the panel hangs beside the window and not under it, so it wouldn't go
    // with the window.
    if (blackBackgroundPanel) blackBackgroundPanel->GetObject().Destroy();
    // A change of game mode takes the window from under a step, which would otherwise wait for ever.
    if (stepDeferred) std::exchange(stepDeferred, {}).Resolve(ShowTutorialResult::Ignore);
}

void Tutorial::OnUpdate() {
    for (const auto& group : {hintsPanel, blackBackgroundPanel}) {
        if (!group) continue;
        // The flag serves as the target alpha, 1 or 0. Each frame covers a part of the distance
        // left: at 60 frames per second that is 5%, so the alpha goes from 0 to 0.05 and then to
        // 0.0975.
        group->SetAlpha(Lerp<float>(group->Alpha(), battleHintsVisible, FadeRate * Time::UnscaledDelta()));
    }
    // The window can be resized under a step. What the step points at is laid out anew as the frame is drawn, so the
    // overlay follows it once the size has held for a frame.
    if (std::exchange(screenSize, Screen::Size()) != screenSize) {
        // The stored size starts at zero, so the first update counts as a resize too.
        resized = true;
    } else if (std::exchange(resized, false)) {
        LayOut();
    }
}

void Tutorial::LayOut() {
    const TutorialConfig::Step& step = initData.stepConfig;
    const Rect rect = HighlightRect();
    // The hole is what the shields leave clear, and the button is where touches count. They differ
    // for the full-screen kinds, which take a tap anywhere, and for dragging, which darkens
    // nothing but has to start on the marked place.
    const auto [hole, button] = [&]() -> std::pair<Rect, Rect> {
        switch (step.stepType) {
            case StepType::FullScreenButton_FullScreenTint:
                return {NoHole, WholeScreen};
            case StepType::FullScreenButton_NoTint:
                return {WholeScreen, WholeScreen};
            case StepType::FullScreenButton_Highlight:
                return {rect, WholeScreen};
            case StepType::DraggableButton:
                return {WholeScreen, rect};
            default:
                return {rect, rect};
        }
    }();

    Cover(*animationTransform, rect);
    Cover(*poiTransform, button);
    Cover(*highlightTransform, hole);
    stepLayout->PlaceHand(rect, step.stepType == StepType::DraggableButton, step.showAnimation);
    stepLayout->PlaceWords(rect);
    // The shields go round the hole like a pinwheel, with neither gaps nor overlaps that would
    // darken twice. For a hole from (0.4, 0.3) to (0.6, 0.5), the first spans (0, 0) to (0.6,
    // 0.3), and the second (0.6, 0) to (1, 0.5). A hole of the whole screen leaves all four
    // without area.
    if (shields.size() == 4) {
        const Vector2 min = hole.Min();
        const Vector2 max = hole.Max();
        Cover(*shields[0], {0, 0}, {max.x, min.y});
        Cover(*shields[1], {max.x, 0}, {1, max.y});
        Cover(*shields[2], {min.x, max.y}, {1, 1});
        Cover(*shields[3], {0, min.y}, {min.x, 1});
    }

    // A shape of its own, such as a province's hex, tints the hole's corners, which need no softening then.
    const auto shape = initData.marker ? initData.marker->GetSpriteForHighlightShape() : nullptr;
    // SetBattleHintsVisible switches the shape off. A resize brings LayOut back after that, and
    // this condition keeps it from returning.
    const bool shaped = shape && !step.showBattleHints;
    highlightShapeImage->SetSprite(shape);
    highlightShapeImage->SetEnabled(shaped);
    if (highlightEdge) highlightEdge->GetObject().SetActive(hole != WholeScreen && !shaped);
}

Rect Tutorial::HighlightRect() const {
    const TutorialConfig::Step& step = initData.stepConfig;
    if (!initData.marker) return WholeScreen;

    if (step.grabRectFromMarkerTransform) {
        if (const auto* marked = initData.marker->GetSceneObject()->GetComponent<RectTransform>()) {
            const Rect pixels = marked->ScreenRect();
            // Pixels become shares: from 480 to 960 on a screen 1920 wide is 0.25 to 0.5. A marker
            // without a RectTransform is logged below, and the configured rectangle is used
            // instead.
            return Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
        }
        Log::Error(
            "tutorial error in step '{0}': 'grabRectFromMarkerTransform' option selected, but marker attached to "
            "non-UI "
            "transform",
            step.id);
    }

    // The length of a uniform scale s is s times the root of 3, so the division gives back s.
    const float scale = glm::length(highlightTransform->GetObject().WorldScale()) / std::sqrt(3.0f);
    // The configured rectangle is in shares of the reference screen. This factor keeps its size in
    // canvas units: on a screen of 2560 by 1080 at scale 1, a width of 0.1 becomes 0.075, which is
    // 192 pixels as before.
    const Vector2 factor = ReferenceScreen / Screen::Size() * scale;
    // The rectangle's Min is the offset of the centre from the marker, not a corner.
    const Vector2 center = MarkerPoint() + step.screenRect.Min() * factor;
    const Vector2 half = step.screenRect.Size() * factor / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

Vector2 Tutorial::MarkerPoint() const {
    const SceneObject& marked = *initData.marker->GetSceneObject();
    const bool onCanvas = marked.GetComponentInParent<Canvas>() != nullptr;
    // An object on a canvas already has its position in pixels, while one in the world must be
    // projected by the camera. The marker must be set, which HighlightRect checks first.
    const Vector2 pixel =
        onCanvas ? Vector2(marked.Position()) : Services::CameraController().WorldToScreenPoint(marked.Position());
    return pixel / Screen::Size();
}

IPromise<ShowTutorialResult> Tutorial::ShowStep() {
    const TutorialConfig::Step& step = initData.stepConfig;
    stepType = step.stepType;
    // One step at a time: a second call is refused, and the first step goes on waiting.
    if (stepDeferred) return Deferred<ShowTutorialResult>::Rejected("The operation was canceled.");
    stepDeferred = Deferred<ShowTutorialResult>::GetFromPool();

    stepTextBackground->SetEnabled(!step.textKey.empty());
    stepText->SetText(step.textKey.empty() ? "" : Localized(step.textKey));
    // The background is rebuilt first, so that the words are placed by the layout of the new text.
    Layout::Rebuild(RectTransform::Of(*stepTextBackground));
    stepLayout->PlaceWords();
    animationTransform->GetObject().SetActive(step.showAnimation);
    poiButton->SetInteractable(true);
    poiButton->SetButtonIsDraggable(stepType == StepType::DraggableButton);
    stepDeferred.Always(this, &Tutorial::ClearText);
    SetBattleHintsVisible(step.showBattleHints);
    return stepDeferred;
}

void Tutorial::ClearText() {
    stepText->SetText("");
    stepTextBackground->SetEnabled(false);
}

void Tutorial::OnTouch(PointerEventType type, const PointerEventData& data) {
    using enum PointerEventType;
    // Once a step has ended, further touches during the hiding do nothing.
    if (!stepDeferred) return;
    const Handle<ITutorialMarker> marker = initData.marker;

    if (stepType != StepType::DraggableButton) {
        if (type != Click) return;
        // The tap is passed on when the step is resolved, after the window has hidden. It has to
        // be registered before Hide, which takes stepDeferred away. The lambda holds its own
        // handle to the marker.
        if (marker) stepDeferred.Done(marker.AsObject(), [marker] { marker->TapTransform(); });
        Hide(ShowTutorialResult::Success);
    } else if (type == BeginDrag || type == Drag || type == EndDrag) {
        // Drag events are passed on as they happen, so the marked object moves under the finger.
        // The end of the drag completes the step, wherever it is.
        if (marker) marker->RedirectEvent(type, data);
        if (type == EndDrag) Hide(ShowTutorialResult::Success);
    }
}

Deferred<ShowTutorialResult> Tutorial::EndStep() {
    // Undoes the move made by SetBattleHintsVisible, so that the backdrop belongs to the window
    // again.
    blackBackgroundPanel->GetObject().SetParent(&GetObject(), Keep::LocalPose);
    battleHintsVisible = false;
    return std::exchange(stepDeferred, {});
}

void Tutorial::Hide(ShowTutorialResult tutorialResult) {
    // The step is taken before the hiding starts. Otherwise OnHidden would find it still waiting
    // and could answer Ignore first.
    const auto step = EndStep();
    StackingHide().Always(Object::Process(), [step, tutorialResult] { step.Resolve(tutorialResult); });
}

void Tutorial::SetBattleHintsVisible(bool visible) {
    battleHintsVisible = visible;
    // Turning the hints off needs no more than the flag, as OnUpdate fades the panels out.
    if (!visible) return;
    highlightShapeImage->SetEnabled(false);
    hintsPanel->GetObject().SetActive(true);

    // Behind every window, so that the battle's own stay lit.
    SceneObject& backdrop = blackBackgroundPanel->GetObject();
    backdrop.SetActive(true);
    backdrop.SetParent(GetObject().Parent(), Keep::LocalPose);
    backdrop.SetAsFirstSibling();

    hintsPanelHideMessage->SetAlpha(0);
    StartRoutine(ShowHideMessage());
}

Routine Tutorial::ShowHideMessage() {
    co_await WaitRealSeconds(hideBattleHintMessageDelay);
    // Unlike the panels, the message fades in evenly, in about a third of a second at a rate of 3.
    // Both the wait and the fade use real time, so a paused or slowed game doesn't hold them up.
    for (; hintsPanelHideMessage->Alpha() < 1; co_await NextFrame()) {
        hintsPanelHideMessage->SetAlpha(hintsPanelHideMessage->Alpha() + FadeRate * Time::UnscaledDelta());
    }
}

}  // namespace Vorlen::UI
