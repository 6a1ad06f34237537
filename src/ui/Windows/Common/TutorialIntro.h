/*
 * Keeps the position in the story and the current fade between presses, while the gradients, curve
 * and durations come from the described fields.
 */
#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// Tells a new player the story, page by page, between two fades.
class TutorialIntro final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Resolves once it has faded out.
    IPromise<> Promise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override {}

    void Continue();
    Routine FadeIn();
    Routine FadeOut();

    Handle<TextL10nWrapper> mainText;
    Handle<Button> continueButton;
    Gradient fadeInGradient;
    Gradient fadeOutGradient;
    Handle<Graphic> fadeCover;
    Handle<CanvasGroup> infoContainer;
    Curve infoAlphaCurve;
    // In seconds, used for the text both when it appears and when it goes.
    float infoContainerFadeTime = 1;
    float fadeInDuration = 1;
    float fadeOutDuration = 2;

    Answer<> answer{*this};
    // Localization keys, one per page.
    std::vector<std::string> textKeys;
    // Equals or exceeds the number of keys once the last page is done.
    size_t currentStringIndex = 0;
    // Continue checks it to ignore presses during a fade.
    RoutineHandle fading;
};

}  // namespace Vorlen::UI
