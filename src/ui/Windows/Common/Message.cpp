/*
 * Puts the given message and header on screen and answers once the button is pressed. The answer
 * carries no value, so it says only that the message was dismissed.
 */
#include "ui/Windows/Common/Message.h"

namespace Vorlen::UI {

VORLEN_WINDOW(Message, .priority = true, .visibility = TintedRaycastBlocker);

void Message::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("textField", textField);
    fields.Required("headerText", headerText);
    fields.Required("okButton", okButton);
}

void Message::OnLoad() {
    okButton->OnClick.Add(this, [this] { answer.Give(); });
}

void Message::OnShowing() {
    textField->SetText(initData.message);
    headerText->SetText(initData.header);
    // Without a header its object is switched off.
    headerText->GetObject().SetActive(!initData.header.empty());
}

}  // namespace Vorlen::UI
