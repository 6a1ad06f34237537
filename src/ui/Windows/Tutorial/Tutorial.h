#pragma once

#include "core/Interfaces/ITutorialMarker.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Helpers/ButtonDraggable.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Tutorial/TutorialStepLayout.h"

namespace Vorlen::UI {

struct TutorialInitData {
    TutorialConfig::Step stepConfig;
    Handle<ITutorialMarker> marker;
};

/// Shows one step of the tutorial over everything else: it darkens the screen around the step's marker, and hands the
/// touch that it asks for on to the marked object. Its rectangles are shares of the screen.
class Tutorial final : public BaseWindowWith<TutorialInitData> {
public:
    static const WindowType& Type();

    void Describe(Fields& fields) override;
    void HandleEscapeButton() override {}

    /// Answers once the window has hidden.
    IPromise<ShowTutorialResult> ShowStep();

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnHidden() override;
    void OnUnload() override;
    void OnUpdate() override;

    void LayOut();
    Rect HighlightRect() const;
    Vector2 MarkerPoint() const;
    void ClearText();
    void OnTouch(PointerEventType type, const PointerEventData& data);
    /// Hands over the answer that the step is still owed.
    Deferred<ShowTutorialResult> EndStep();
    void Hide(ShowTutorialResult tutorialResult);
    void SetBattleHintsVisible(bool visible);
    Routine ShowHideMessage();

    Handle<Image> stepTextBackground;
    Handle<Text> stepText;
    std::vector<Handle<RectTransform>> shields;
    Handle<RectTransform> highlightTransform;
    Handle<Image> highlightShapeImage;
    /// Softens the hole's edge. It has nothing to soften when the hole takes the whole screen.
    Handle<Image> highlightEdge;
    Handle<RectTransform> animationTransform;
    /// Places the pointing hand, inside `animationTransform`, and the words.
    Handle<TutorialStepLayout> stepLayout;
    Handle<RectTransform> poiTransform;
    Handle<ButtonDraggable> poiButton;
    Handle<CanvasGroup> hintsPanel;
    Handle<CanvasGroup> hintsPanelHideMessage;
    Handle<CanvasGroup> blackBackgroundPanel;
    float hideBattleHintMessageDelay = 3;

    Deferred<ShowTutorialResult> stepDeferred;
    TutorialConfig::StepType stepType{};
    bool battleHintsVisible = false;
    Vector2 screenSize{};
    bool resized = false;
};

}  // namespace Vorlen::UI
