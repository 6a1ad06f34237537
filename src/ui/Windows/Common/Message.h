/*
 * Takes its two texts through initData and hands out a promise that the button and the back key
 * both fulfil, so a caller can't tell the two apart.
 */
#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"

namespace Vorlen::UI {

/// Both are texts, not keys.
struct MessageInitData {
    std::string message;
    // May be empty, which hides the header.
    std::string header;
};

/// A message with one button.
class Message final : public BaseWindowWith<MessageInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IPromise<> Promise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override { answer.Give(); }

    Handle<Text> textField;
    Handle<Text> headerText;
    Handle<Button> okButton;

    Answer<> answer{*this};
};

}  // namespace Vorlen::UI
