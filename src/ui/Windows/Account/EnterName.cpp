/*
 * Lets the player type a name and settles answer with it once it passes the checks, or cancels it.
 * Submit either gives the name or starts ShowError, which holds the message and then fades it out.
 */
#include "ui/Windows/Account/EnterName.h"

#include "ui/Helpers/Localized.h"
#include "ui/Windows/Account/NicknameCheck.h"

namespace Vorlen::UI {

namespace {

constexpr float ErrorFadeSpeed = 5;
// Each step of the fade only takes a share of the alpha, which never quite reaches zero that way,
// so the loop needs a limit.
constexpr float FaintestAlpha = 1.0f / 255;

}  // namespace

VORLEN_WINDOW(EnterName, .priority = true, .visibility = TintedRaycastBlocker);

void EnterName::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("headerText", headerText);
    fields.Required("inputField", inputField);
    fields.Required("okButton", okButton);
    fields.Required("cancelButton", cancelButton);
    fields.Required("errorText", errorText);
    fields.Add("errorLifetime", errorLifetime);
    fields.Required("badWords", badWords);
}

void EnterName::OnLoad() {
    okButton->OnClick.Add(this, &EnterName::Submit);
    cancelButton->OnClick.Add(this, [this] { answer.Cancel(); });
}

void EnterName::OnShowing() {
    errorText->SetText("");
    inputField->SetCharacterLimit(initData.characterLimitMax);
    inputField->SetText(initData.defaultInput);
    headerText->SetText(initData.header);
}

void EnterName::Submit() {
    const std::string name = inputField->GetText();
    const std::string error(
        initData.useNicknameValidation ? FindNicknameError(name, initData.characterLimitMin, *badWords) : "");
    // A fade still running from the last error would dim the new one.
    errorRoutine.Stop();
    if (error.empty()) {
        errorText->SetText("");
        answer.Give(name);
    } else {
        errorRoutine = StartRoutine(ShowError(error));
    }
}

Routine EnterName::ShowError(std::string key) {
    errorText->SetText(Localized(key));
    errorText->SetAlpha(1);
    co_await WaitRealSeconds(errorLifetime);
    while (errorText->GetColor().a > FaintestAlpha) {
        // At 0.02 seconds a frame the share is 0.1, so alpha goes 1, 0.9, 0.81.
        errorText->SetAlpha(Lerp(errorText->GetColor().a, 0.0f, Time::UnscaledDelta() * ErrorFadeSpeed));
        co_await NextFrame();
    }
    errorText->SetAlpha(0);
}

}  // namespace Vorlen::UI
