/*
 * Answers when its button is pressed; opening the store is left to the code that waits on the
 * promise.
 */
#include "ui/Windows/Common/UpdateRequiredMessage.h"

namespace Vorlen::UI {

VORLEN_WINDOW(UpdateRequiredMessage, .modes = {GameMode::Common}, .priority = true, .visibility = TintedRaycastBlocker);

void UpdateRequiredMessage::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("openStoreMessage", openStoreMessage);
}

void UpdateRequiredMessage::OnLoad() {
    openStoreMessage->OnClick.Add(this, [this] { answer.Give(); });
}

}  // namespace Vorlen::UI
