/*
 * Wires the two buttons once, on creation, to calls on the global UI services, so a screen has
 * nothing to pass in.
 */
#include "ui/Windows/Controls/HeaderRight.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(HeaderRight);

void HeaderRight::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("homeButton", homeButton);
    fields.Required("settingsButton", settingsButton);
}

// Hides the buttons but leaves their handlers in place.
void HeaderRight::InitWithoutButtons() {
    homeButton->GetObject().SetActive(false);
    settingsButton->GetObject().SetActive(false);
}

void HeaderRight::OnCreate() {
    homeButton->OnClick.Add(this, [] {
        // The stack is emptied first, so that the clearing can't touch the menu opened after it.
        Services::UIManager().ClearStack();
        Services::MetaUI().ShowMainMenu();
    });
    settingsButton->OnClick.Add(this, [] { Services::CommonUI().ShowPauseWindow(); });
}

}  // namespace Vorlen::UI
