#pragma once

#include "data/WordList/WordList.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/InputField.h"
#include "ui/Windows/Answer.h"

namespace Vorlen::UI {

struct EnterNameInitData {
    std::string defaultInput;
    std::string header;  ///< A text, not a key.
    int32_t characterLimitMax = 0;
    int32_t characterLimitMin = 0;
    bool useNicknameValidation = false;
};

/// Asks for a name, and keeps asking until it is a good one.
class EnterName final : public BaseWindowWith<EnterNameInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// The name as it was typed. Rejected when the player cancels.
    IPromise<std::string> Promise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override { answer.Cancel(); }

    void Submit();
    Routine ShowError(std::string key);

    Handle<Text> headerText;
    Handle<InputField> inputField;
    Handle<Button> okButton;
    Handle<Button> cancelButton;
    Handle<Text> errorText;
    float errorLifetime = 2;  ///< In real seconds.
    std::shared_ptr<const WordList> badWords;

    Answer<std::string> answer{*this};
    RoutineHandle errorRoutine;
};

}  // namespace Vorlen::UI
