/*
 * Shows a set of pictures and answers with the id of the chosen one. The current choice lives in
 * initData.selectedAvatar, which starts as the opener's value and is replaced by Select, so OK
 * pressed without a click gives back the initial id.
 */
#include "ui/Windows/Account/SelectAvatar.h"

#include "engine/render/Sprite.h"
#include "ui/Windows/Controls/SelectableButton.h"

namespace Vorlen::UI {

VORLEN_WINDOW(SelectAvatar, .priority = true, .visibility = TintedRaycastBlocker);

void SelectAvatar::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("avatarsCollection", avatarsCollection);
    fields.Required("headerText", headerText);
    fields.Required("okButton", okButton);
    fields.Required("cancelButton", cancelButton);
}

void SelectAvatar::OnLoad() {
    okButton->OnClick.Add(this, [this] { answer.Give(initData.selectedAvatar); });
    cancelButton->OnClick.Add(this, [this] { answer.Cancel(); });
}

void SelectAvatar::OnShowing() {
    headerText->SetText(initData.header);
    avatarsCollection->InitFrom<SelectableButtonWithImage>(initData.avatars, [this](auto& button, const auto& picture) {
        button.Initialize(picture, picture->Name(), [this](const std::string& id) { Select(id); });
    });
    // Runs after the buttons exist, since Select marks the ones it finds in the set.
    Select(initData.selectedAvatar);
}

// The id is taken by value because OnShowing passes initData.selectedAvatar itself, which would
// otherwise be moved onto itself.
void SelectAvatar::Select(std::string avatarId) {
    initData.selectedAvatar = std::move(avatarId);
    for (auto* button : avatarsCollection->ActiveElements<SelectableButtonWithImage>()) {
        button->SetSelected(button->ButtonId() == initData.selectedAvatar);
    }
}

}  // namespace Vorlen::UI
