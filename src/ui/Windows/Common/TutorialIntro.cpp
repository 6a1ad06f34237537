/*
 * Leads through a list of localized texts and answers when the last fade ends. Showing starts the
 * fade in, each accepted press moves one text on, and a press on the last text starts the fade
 * out. The handle of the running fade is shared, so presses during a fade are ignored.
 */
#include "ui/Windows/Common/TutorialIntro.h"

#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "ui/Helpers/Tween.h"

namespace Vorlen::UI {

VORLEN_WINDOW(TutorialIntro, .priority = true, .visibility = TintedRaycastBlocker);

void TutorialIntro::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("mainText", mainText);
    fields.Required("continueButton", continueButton);
    fields.Required("fadeInGradient", fadeInGradient);
    fields.Required("fadeOutGradient", fadeOutGradient);
    fields.Required("fadeCover", fadeCover);
    fields.Required("infoContainer", infoContainer);
    fields.Required("infoAlphaCurve", infoAlphaCurve);
    fields.Add("infoContainerFadeTime", infoContainerFadeTime);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("fadeOutDuration", fadeOutDuration);
}

void TutorialIntro::OnLoad() {
    continueButton->OnClick.Add(this, &TutorialIntro::Continue);
    // Without a config the keys stay empty, which OnShowing handles like an empty list.
    if (const auto config = Services::BundlesManager().GetByType<TutorialConfig>()) textKeys = config->introWindowText;
}

void TutorialIntro::OnShowing() {
    currentStringIndex = 0;
    if (textKeys.empty()) {
        Log::Error("No tutorial intro strings set in tutorial config! Skpping intro");
        // Still goes through FadeOut, because that is what gives the answer; otherwise the caller
        // would wait for ever.
        fading = StartRoutine(FadeOut());
    } else {
        mainText->Localize(textKeys.front());
        fading = StartRoutine(FadeIn());
    }
}

void TutorialIntro::Continue() {
    if (fading.IsRunning()) return;
    // With three keys, two presses show indexes 1 and 2, and the third reaches 3 and fades out.
    if (++currentStringIndex < textKeys.size()) {
        mainText->Localize(textKeys[currentStringIndex]);
    } else if (answer.IsAwaited()) {
        fading = StartRoutine(FadeOut());
    }
}

Routine TutorialIntro::FadeIn() {
    // Hides the text until the cover has finished its own fade.
    infoContainer->SetAlpha(0);
    co_await Tween(fadeInDuration, [this](float share) { fadeCover->SetColor(fadeInGradient.Evaluate(share)); });
    co_await Tween(infoContainerFadeTime,
                   [this](float share) { infoContainer->SetAlpha(infoAlphaCurve.Evaluate(share)); });
}

Routine TutorialIntro::FadeOut() {
    // Gives the cover the first colour of the second gradient now, so it doesn't jump when its
    // tween starts after the text is gone.
    fadeCover->SetColor(fadeOutGradient.Evaluate(0));
    // Runs the fade-in curve backwards: a share of 0.25 reads it at 0.75.
    co_await Tween(infoContainerFadeTime,
                   [this](float share) { infoContainer->SetAlpha(infoAlphaCurve.Evaluate(1 - share)); });
    co_await Tween(fadeOutDuration, [this](float share) { fadeCover->SetColor(fadeOutGradient.Evaluate(share)); });
    // Comes last, so the caller goes on only after both tweens, 1 + 2 = 3 s with the defaults.
    answer.Give();
}

}  // namespace Vorlen::UI
