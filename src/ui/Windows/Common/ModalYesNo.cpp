/*
 * Asks a yes-or-no question and turns the pressed button into a bool for the promise. The handlers
 * are added once on load, while the texts are set on each showing from initData.
 */
#include "ui/Windows/Common/ModalYesNo.h"

#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_WINDOW(ModalYesNo, .modes = {GameMode::Common}, .priority = true, .visibility = TintedRaycastBlocker);

void ModalYesNo::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("cancelText", cancelText);
    fields.Required("messageText", messageText);
    fields.Required("yesButton", yesButton);
    fields.Required("noButton", noButton);
}

void ModalYesNo::OnLoad() {
    yesButton->OnClick.Add(this, [this] { answer.Give(true); });
    noButton->OnClick.Add(this, [this] { answer.Give(false); });
}

void ModalYesNo::OnShowing() {
    messageText->SetText(initData.message);
    // An empty title falls back to the localized "#no"; any other text is shown as it is.
    cancelText->SetText(initData.cancelTitle.empty() ? Localized("#no") : initData.cancelTitle);
}

}  // namespace Vorlen::UI
