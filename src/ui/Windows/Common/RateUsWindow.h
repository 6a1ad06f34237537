/*
 * Holds what a two-step rating dialog needs: the step it is in, a pending result, and the resting
 * place of its panel. The promise resolves at most once per OnInit, through the second
 * confirmation or through hiding.
 */
#pragma once

#include "core/Promises/Deferred.h"
#include "core/Promises/IPromise.h"
#include "data/SharedData/DeviceState.h"
#include "engine/base/Curve.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/InputField.h"
#include "engine/canvas/Widgets/Toggle.h"
#include "ui/UIManagement/WindowType.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// Asks for stars, and for a review when they are fewer than five. Hiding it answers "not rated".
class RateUsWindow final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    // Take it after OnInit and before the answer, since Resolve leaves an empty Deferred in the
    // field.
    IPromise<RateUsResult> Result() const { return result; }

private:
    enum class State { WaitingForRating, RatedWell, RatedBad };

    void OnLoad() override;
    void OnInit() override;
    void OnShowing() override;
    void OnUpdate() override;
    // Does nothing if Confirm has already resolved the result.
    void OnHiding() override { Resolve(false); }

    int32_t CountStars() const;
    void PickStar(size_t index, bool selected);
    void UpdateCounter();
    void Confirm();
    void Resolve(bool rated);
    void SetState(State newState);
    Routine MakeSpaceForKeyboard(bool show);
    Routine OfferTapToClose();

    std::vector<Handle<Toggle>> stars;
    Handle<Button> confirmButton;
    Handle<Button> closeButton;
    Handle<InputField> feedbackField;
    Handle<RectTransform> panel;
    Handle<SceneObject> keyboardShownPosition;
    float keyboardShownPanelHeight = 0;
    // Seconds for each way of the panel; the default holds unless the fields set another.
    float animationDuration = 0.5f;
    Curve animationCurve;
    Handle<Text> headerText;
    Handle<Text> actionText;
    Handle<Text> characterCountText;
    Handle<SceneObject> starVFX;
    Handle<SceneObject> thanksText;
    Handle<Text> tapToCloseText;
    float tapToHideShowDelay = 2;

    // Pending from OnInit until the first Resolve; empty otherwise.
    Deferred<RateUsResult> result;
    State state = State::WaitingForRating;
    // True from the end of the rise until the field loses focus.
    bool spaceForKeyboardMade = false;
    // In local coordinates, like the raised position that it is blended with.
    Vector3 defaultPosition;
    float defaultHeight = 0;
};

}  // namespace Vorlen::UI
