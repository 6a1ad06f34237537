#pragma once

#include "core/Promises/IPromise.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/Toggle.h"
#include "ui/UIManagement/WindowType.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// Lets the player go on only after agreeing to the terms, and remembers that on the device.
class TermsOfService final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IPromise<> UserResponsePromise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void HandleEscapeButton() override {}

    void Accept();

    Handle<TextL10nWrapper> headerText;
    Handle<Toggle> licenseAgreementToggle;
    Handle<Button> okButton;
    Handle<TextL10nWrapper> textField;

    Answer<> answer{*this};
};

}  // namespace Vorlen::UI
