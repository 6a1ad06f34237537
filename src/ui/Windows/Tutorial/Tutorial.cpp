#include "ui/Windows/Tutorial/Tutorial.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_WINDOW(Tutorial, .modes = {GameMode::Common}, .priority = true, .visibility = TransparentRaycastBlocker);

namespace {

using StepType = TutorialConfig::StepType;

constexpr Rect WholeScreen{0, 0, 1, 1};
constexpr Rect NoHole{0.5f, 0.5f, 0, 0};
constexpr Vector2 ReferenceScreen{1920, 1080};
constexpr float FadeRate = 3;  ///< Per second.
constexpr float TextGap = 0.02f;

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
    fields.Required("poiTransform", poiTransform);
    fields.Required("poiButton", poiButton);
    fields.Required("hintsPanel", hintsPanel);
    fields.Required("hintsPanelHideMessage", hintsPanelHideMessage);
    fields.Required("blackBackgroundPanel", blackBackgroundPanel);
    fields.Add("hideBattleHintMessageDelay", hideBattleHintMessageDelay);
}

void Tutorial::OnLoad() {
    poiButton->onEvent.Add(this, &Tutorial::OnTouch);
    const RectTransform& bubble = RectTransform::Of(*stepTextBackground);
    textAnchor = bubble.AnchorMin();
    textPosition = bubble.AnchoredPosition();
    for (const auto& group : {hintsPanel, blackBackgroundPanel, hintsPanelHideMessage}) group->SetAlpha(0);
    hintsPanel->GetObject().SetActive(false);
    blackBackgroundPanel->GetObject().SetActive(false);
}

void Tutorial::OnShowing() {
    ClearText();
    LayOut();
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
    if (blackBackgroundPanel) blackBackgroundPanel->GetObject().Destroy();
    // A change of game mode takes the window from under a step, which would otherwise wait for ever.
    if (stepDeferred) std::exchange(stepDeferred, {}).Resolve(ShowTutorialResult::Ignore);
}

void Tutorial::OnUpdate() {
    for (const auto& group : {hintsPanel, blackBackgroundPanel}) {
        if (!group) continue;
        group->SetAlpha(Lerp<float>(group->Alpha(), battleHintsVisible, FadeRate * Time::UnscaledDelta()));
    }
    // The window can be resized under a step. What the step points at is laid out anew as the frame is drawn, so the
    // overlay follows it once the size has held for a frame.
    if (std::exchange(screenSize, Screen::Size()) != screenSize) {
        resized = true;
    } else if (std::exchange(resized, false)) {
        LayOut();
    }
}

void Tutorial::LayOut() {
    const TutorialConfig::Step& step = initData.stepConfig;
    const Rect rect = HighlightRect();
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
    if (highlightEdge) highlightEdge->GetObject().SetActive(hole != WholeScreen);
    PlaceText(initData.marker ? rect : WholeScreen);
    if (shields.size() == 4) {
        const Vector2 min = hole.Min();
        const Vector2 max = hole.Max();
        Cover(*shields[0], {0, 0}, {max.x, min.y});
        Cover(*shields[1], {max.x, 0}, {1, max.y});
        Cover(*shields[2], {min.x, max.y}, {1, 1});
        Cover(*shields[3], {0, min.y}, {min.x, 1});
    }

    const auto shape = initData.marker ? initData.marker->GetSpriteForHighlightShape() : nullptr;
    highlightShapeImage->SetSprite(shape);
    highlightShapeImage->SetEnabled(shape && !step.showBattleHints);
}

Rect Tutorial::HighlightRect() const {
    const TutorialConfig::Step& step = initData.stepConfig;
    if (!initData.marker) return WholeScreen;

    if (step.grabRectFromMarkerTransform) {
        if (const auto* marked = initData.marker->GetSceneObject()->GetComponent<RectTransform>()) {
            const Rect pixels = marked->ScreenRect();
            return Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
        }
        Log::Error(
            "tutorial error in step '{0}': 'grabRectFromMarkerTransform' option selected, but marker attached to "
            "non-UI "
            "transform",
            step.id);
    }

    const float scale = glm::length(highlightTransform->GetObject().WorldScale()) / std::sqrt(3.0f);
    const Vector2 factor = ReferenceScreen / Screen::Size() * scale;
    const Vector2 center = MarkerPoint() + step.screenRect.Min() * factor;
    const Vector2 half = step.screenRect.Size() * factor / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

/// The step's words stand beside what the step points at, so that they hide neither it nor what it is about: below or
/// above it, on the side with more room, else to its left or right. Below or above, they also keep clear of the
/// controls on the screen, such as the rest of a row of cards. When there is room on no side, or the step points at
/// nothing, they stay where the template puts them.
void Tutorial::PlaceText(const Rect& target) {
    RectTransform& bubble = RectTransform::Of(*stepTextBackground);
    const Vector2 half = bubble.Size() / RectTransform::Of(GetObject()).Size() / 2.0f;
    const Vector2 center = target.Center();
    const float below = target.Min().y - TextGap - half.y;
    const float above = target.Max().y + TextGap + half.y;
    const float left = target.Min().x - TextGap - half.x;
    const float right = target.Max().x + TextGap + half.x;
    const float x = Clamp(center.x, half.x + TextGap, 1 - half.x - TextGap);
    const float y = Clamp(center.y, half.y + TextGap, 1 - half.y - TextGap);
    const auto fits = [&](Vector2 point) {
        return point.x - half.x >= 0 && point.x + half.x <= 1 && point.y - half.y >= 0 && point.y + half.y <= 1;
    };

    const std::vector<Rect> controls = ControlsBeneath();
    const auto clearOfControls = [&](Vector2 point, bool upwards) {
        for (size_t step = 0; step <= controls.size(); ++step) {
            const auto covered = std::ranges::find_if(controls, [&](const Rect& control) {
                return point.x - half.x < control.Max().x && control.x < point.x + half.x &&
                       point.y - half.y < control.Max().y && control.y < point.y + half.y;
            });
            if (covered == controls.end()) break;
            point.y = upwards ? covered->Max().y + TextGap + half.y : covered->y - TextGap - half.y;
        }
        return point;
    };

    const bool roomBelow = target.Min().y > 1 - target.Max().y;
    const bool roomLeft = target.Min().x > 1 - target.Max().x;
    const Vector2 first(x, roomBelow ? below : above);
    const Vector2 second(x, roomBelow ? above : below);
    const std::array<Vector2, 6> places{
        clearOfControls(first, !roomBelow),  clearOfControls(second, roomBelow), first, second,
        Vector2(roomLeft ? left : right, y), Vector2(roomLeft ? right : left, y)};
    const auto place = std::ranges::find_if(places, fits);
    const bool beside = target != WholeScreen && place != places.end();
    bubble.SetPivot({0.5f, 0.5f});
    bubble.SetAnchors(beside ? *place : textAnchor, beside ? *place : textAnchor);
    bubble.SetAnchoredPosition(beside ? Vector2() : textPosition);
}

/// The buttons of the windows below, in shares of the screen. One that takes most of the screen is a backdrop.
std::vector<Rect> Tutorial::ControlsBeneath() const {
    constexpr float mostOfTheScreen = 0.25f;
    std::vector<Rect> controls;
    for (const Button* control : World::Current().FindComponents<Button>()) {
        if (control->GetObject().IsInside(GetObject())) continue;
        const Rect pixels = RectTransform::Of(*control).ScreenRect();
        const Rect share = Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
        if (share.width * share.height < mostOfTheScreen) controls.push_back(share);
    }
    return controls;
}

Vector2 Tutorial::MarkerPoint() const {
    const SceneObject& marked = *initData.marker->GetSceneObject();
    const bool onCanvas = marked.GetComponentInParent<Canvas>() != nullptr;
    const Vector2 pixel =
        onCanvas ? Vector2(marked.Position()) : Services::CameraController().WorldToScreenPoint(marked.Position());
    return pixel / Screen::Size();
}

IPromise<ShowTutorialResult> Tutorial::ShowStep() {
    const TutorialConfig::Step& step = initData.stepConfig;
    stepType = step.stepType;
    if (stepDeferred) return Deferred<ShowTutorialResult>::Rejected("The operation was canceled.");
    stepDeferred = Deferred<ShowTutorialResult>::GetFromPool();

    stepTextBackground->SetEnabled(!step.textKey.empty());
    stepText->SetText(step.textKey.empty() ? "" : Localized(step.textKey));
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
    if (!stepDeferred) return;
    const Handle<ITutorialMarker> marker = initData.marker;

    if (stepType != StepType::DraggableButton) {
        if (type != Click) return;
        if (marker) stepDeferred.Done(marker.AsObject(), [marker] { marker->TapTransform(); });
        Hide(ShowTutorialResult::Success);
    } else if (type == BeginDrag || type == Drag || type == EndDrag) {
        if (marker) marker->RedirectEvent(type, data);
        if (type == EndDrag) Hide(ShowTutorialResult::Success);
    }
}

Deferred<ShowTutorialResult> Tutorial::EndStep() {
    blackBackgroundPanel->GetObject().SetParent(&GetObject(), Keep::LocalPose);
    battleHintsVisible = false;
    return std::exchange(stepDeferred, {});
}

void Tutorial::Hide(ShowTutorialResult tutorialResult) {
    const auto step = EndStep();
    StackingHide().Always(Object::Process(), [step, tutorialResult] { step.Resolve(tutorialResult); });
}

void Tutorial::SetBattleHintsVisible(bool visible) {
    battleHintsVisible = visible;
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
    for (; hintsPanelHideMessage->Alpha() < 1; co_await NextFrame()) {
        hintsPanelHideMessage->SetAlpha(hintsPanelHideMessage->Alpha() + FadeRate * Time::UnscaledDelta());
    }
}

}  // namespace Vorlen::UI
