#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// The pause menu, under the text that it is given. What follows from a choice is up to its opener.
class PauseWindow final : public BaseWindowWith<std::string> {
public:
    enum class Response { Quit, Back, Options };

    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IPromise<Response> UserResponsePromise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override { answer.Give(Response::Back); }

    void WriteFeedback();

    Handle<Text> messageText;
    Handle<Button> quitButton;
    Handle<TextL10nWrapper> quitButtonText;
    std::vector<Handle<Button>> backButtons;
    Handle<Button> optionsButton;
    Handle<Button> feebackButton;

    Answer<Response> answer{*this};
};

}  // namespace Vorlen::UI
