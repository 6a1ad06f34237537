#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Answer.h"

namespace Vorlen::UI {

/// Says that this version can't play any more. Only its button answers it.
class UpdateRequiredMessage final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IPromise<> UserResponsePromise() { return answer.Promise(); }

private:
    void OnLoad() override;
    void HandleEscapeButton() override {}

    Handle<Button> openStoreMessage;

    Answer<> answer{*this};
};

}  // namespace Vorlen::UI
