#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"

namespace Vorlen::UI {

/// Both are texts, not keys.
struct ModalYesNoInitData {
    std::string message;
    std::string cancelTitle;  ///< Empty for the usual "No".
};

/// A question. The back key answers no.
class ModalYesNo final : public BaseWindowWith<ModalYesNoInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IPromise<bool> UserResponsePromise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override { answer.Give(false); }

    Handle<Text> cancelText;
    Handle<Text> messageText;
    Handle<Button> yesButton;
    Handle<Button> noButton;

    Answer<bool> answer{*this};
};

}  // namespace Vorlen::UI
