#include "ui/Windows/Tutorial/Tutorial.h"

#include <array>

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout/Layout.h"
#include "engine/canvas/RectLayoutUtil.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text/Text.h"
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

Rect Grow(const Rect& rect, Vector2 margin) {
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

/// Empty when they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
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
    fields.Required("handPlace", handPlace);
    fields.Required("hand", hand);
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
    highlight = rect;
    PlaceHand(rect);
    PlaceText();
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

/// To be tapped, a marker has the fingertip on the middle of one of its sides and the hand outside it, so that its
/// words stay in view. Of the sides where the hand fits on the screen, it takes the one where it covers the least of
/// what the windows below show, such as a neighbour's label. A card to drag has the hand on its middle, as if holding
/// it, and so has a marker that leaves room on no side, such as the whole screen.
void Tutorial::PlaceHand(const Rect& marker) {
    struct Side {
        Vector2 towards;  ///< From the marker's middle to the side, in halves of the marker.
        float turn;       ///< Degrees that turn the upright hand to point at the marker.
    };
    constexpr std::array<Side, 4> sides{{{{1, 0}, 90}, {{-1, 0}, -90}, {{0, -1}, 0}, {{0, 1}, 180}}};

    const Vector2 window = RectTransform::Of(GetObject()).Size();
    const Vector2 size = handPlace->Size() / window;
    Vector2 offset{};
    float turn = 0;
    if (initData.stepConfig.stepType != StepType::DraggableButton) {
        const std::vector<Shown> shown = ShownBeneath();
        float bestCost = INFINITY;
        for (const Side& side : sides) {
            const Vector2 middle = marker.Center() + side.towards * (marker.Size() + size) / 2.0f;
            const Rect place = Rect::FromCorners(middle - size / 2.0f, middle + size / 2.0f);
            if (place.x < 0 || place.y < 0 || place.Max().x > 1 || place.Max().y > 1) continue;
            if (const float cost = Covered(place, shown); cost < bestCost) {
                bestCost = cost;
                offset = middle - marker.Center();
                turn = side.turn;
            }
        }
    }
    handPlace->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handPlace->SetAnchoredPosition(offset * window);
    hand->GetObject().SetLocalRotation(Rotation::Euler({0, 0, turn}));
    const Vector2 middle = marker.Center() + offset;
    handRect =
        initData.stepConfig.showAnimation ? Rect::FromCorners(middle - size / 2.0f, middle + size / 2.0f) : Rect{};
}

/// The step's words stand beside what the step points at, where they cover the least of what the windows below show,
/// such as the rest of a row of cards or the figures that the step explains. Of two places that cover as much, the
/// nearer wins. When the words fit beside it nowhere, or the step points at nothing, they stay where the template puts
/// them.
void Tutorial::PlaceText() {
    constexpr int steps = 48;          ///< Places tried along each side of the screen.
    constexpr float nearness = 0.01f;  ///< What a share of the screen's breadth further away costs.
    RectTransform& bubble = RectTransform::Of(*stepTextBackground);
    const Vector2 half = bubble.Size() / RectTransform::Of(GetObject()).Size() / 2.0f;
    const Rect& target = highlight;
    const Rect keepClear = Grow(target, Vector2(TextGap));
    std::vector<Shown> shown = ShownBeneath();
    if (Area(handRect) > 0) shown.push_back({handRect, true});
    // What they cover counts more than a longer way.
    const auto cost = [&](Vector2 center) {
        const Rect words = Rect::FromCorners(center - half, center + half);
        return nearness * glm::length(center - target.Center()) + Covered(words, shown);
    };

    const Vector2 lowest = half + TextGap;
    const Vector2 highest = 1.0f - half - TextGap;
    const float x = Clamp(target.Center().x, lowest.x, highest.x);
    const float y = Clamp(target.Center().y, lowest.y, highest.y);
    // Straight beside it, and then everywhere else on the screen.
    std::vector<Vector2> places{{x, keepClear.y - half.y},
                                {x, keepClear.Max().y + half.y},
                                {keepClear.x - half.x, y},
                                {keepClear.Max().x + half.x, y}};
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            places.push_back(glm::mix(lowest, highest, Vector2(column, row) / float(steps)));
        }
    }
    std::optional<Vector2> best;
    float bestCost = INFINITY;
    for (const Vector2& place : places) {
        const Rect words = Rect::FromCorners(place - half, place + half);
        const bool onScreen = words.x >= 0 && words.y >= 0 && words.Max().x <= 1 && words.Max().y <= 1;
        if (!onScreen || Area(Overlap(words, keepClear)) > 0) continue;
        if (const float placeCost = cost(place); placeCost < bestCost) {
            best = place;
            bestCost = placeCost;
        }
    }

    const bool beside = target != WholeScreen && best;
    bubble.SetPivot({0.5f, 0.5f});
    bubble.SetAnchors(beside ? *best : textAnchor, beside ? *best : textAnchor);
    bubble.SetAnchoredPosition(beside ? Vector2() : textPosition);
}

float Tutorial::Covered(const Rect& place, const std::vector<Shown>& shown) {
    float cost = 0;
    for (const Shown& element : shown) {
        const Rect kept = element.read ? Grow(element.rect, Vector2(TextGap)) : element.rect;
        if (const float covered = Area(Overlap(place, kept)); covered > 0) cost += covered + element.read;
    }
    return cost;
}

/// What the windows below draw, in shares of the screen, as far as a mask lets it be seen. What takes most of the
/// screen is a backdrop.
std::vector<Tutorial::Shown> Tutorial::ShownBeneath() const {
    constexpr float mostOfTheScreen = 0.25f;
    const auto hidden = [this](const Component& element) {
        if (!element.IsActiveAndEnabled() || element.GetObject().IsInside(GetObject())) return true;
        for (const SceneObject* object = &element.GetObject(); object; object = object->Parent()) {
            if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->Alpha() == 0) return true;
        }
        return false;
    };
    std::vector<Shown> shown;
    const auto add = [&](const Component& element, const Rect& local, bool read) {
        Rect pixels = RectTransform::Of(element).ScreenRect(local);
        if (const auto* mask = element.GetComponentInParent<RectMask>()) {
            pixels = Overlap(pixels, RectTransform::Of(*mask).ScreenRect());
        }
        const Rect share = Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
        if (Area(share) > 0 && Area(share) < mostOfTheScreen) shown.push_back({share, read});
    };

    for (const Button* control : World::Current().FindComponents<Button>()) {
        if (!hidden(*control)) add(*control, RectTransform::Of(*control).LocalRect(), true);
    }
    for (const Graphic* graphic : World::Current().FindComponents<Graphic>()) {
        if (hidden(*graphic) || graphic->GetColor().a == 0) continue;
        // A text's rectangle may be wider than its words, as a title's that takes the rest of its row.
        if (const auto* words = dynamic_cast<const Text*>(graphic)) {
            if (!words->GetText().empty()) add(*words, words->InkRect(), true);
        } else {
            add(*graphic, graphic->GetRect().LocalRect(), false);
        }
    }
    return shown;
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
    Layout::Rebuild(RectTransform::Of(*stepTextBackground));
    PlaceText();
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
