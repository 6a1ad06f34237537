#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// Shows what the server keeps about the player, who can ask by e-mail to have it erased.
class PlayerPersonalData final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;

    void ShowData(const std::string& data);
    void SendEraseRequest();

    Handle<TextL10nWrapper> headerText;
    Handle<Text> personalDataText;
    Handle<Button> sendEraseRequestButton;
    Handle<TextL10nWrapper> sendEraseRequestButtonText;
    Handle<Button> closeButton;
    Handle<TextL10nWrapper> closeButtonText;

    std::string eraseSignature = "empty";
};

}  // namespace Vorlen::UI
