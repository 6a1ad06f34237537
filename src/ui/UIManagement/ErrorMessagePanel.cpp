/*
 * Shows one error message and turns the player's choice into a promise. Show fills the panel and
 * stores the promise, and a button or the Back key settles it through Respond. The panel itself
 * stays open after the answer until Hide is called.
 */
#include "ui/UIManagement/ErrorMessagePanel.h"

#include "engine/input/Input.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ErrorMessagePanel);

void ErrorMessagePanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("actionButton", actionButton);
    fields.Required("cancelButton", cancelButton);
    fields.Required("processIcon", processIcon);
    fields.Required("messageText", messageText);
    fields.Required("buttonActionText", buttonActionText);
    fields.Required("cancelText", cancelText);
}

void ErrorMessagePanel::OnCreate() {
    actionButton->OnClick.Add(this, [this] { Respond(true); });
    cancelButton->OnClick.Add(this, [this] { Respond(false); });
    Hide();
}

IPromise<bool> ErrorMessagePanel::Show(const std::string& message, const std::string& actionText,
                                       const std::string& newProcessMessage, const std::string& cancelButtonText) {
    buttonActionText->SetText(actionText);
    actionButton->GetObject().SetActive(true);
    cancelText->SetText(cancelButtonText);
    cancelButton->GetObject().SetActive(!cancelButtonText.empty());
    messageText->SetText(message);
    processIcon->SetActive(false);
    processMessage = newProcessMessage;
    GetObject().SetActive(true);

    const auto answer = Deferred<bool>::GetFromPool();
    // The new promise is stored before the old one is rejected, so a handler of that rejection
    // already finds the new one in place.
    if (const auto replaced = std::exchange(deferred, answer)) replaced.Reject("Replaced by another error message");
    return answer;
}

void ErrorMessagePanel::Respond(bool action) {
    if (!deferred) return;
    if (action) {
        messageText->SetText(processMessage);
        processIcon->SetActive(true);
    }
    actionButton->GetObject().SetActive(false);
    cancelButton->GetObject().SetActive(false);
    // The field is emptied first, so a further press finds no question open and a handler may call
    // Show without rejecting this answer.
    std::exchange(deferred, {}).Resolve(action);
}

void ErrorMessagePanel::OnUpdate() {
    // Without a cancel button, Back does nothing here.
    if (cancelButton->GetObject().ActiveSelf() && Input::Current().WasPressed(Key::Back)) Respond(false);
}

}  // namespace Vorlen::UI
