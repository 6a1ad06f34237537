/*
 * Opens the main menu, a player's profile and the inbox. The main menu can either replace the
 * whole stack or be shown over it.
 */
#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Account/PlayerProfile.h"
#include "ui/Windows/Inbox/InboxWindow.h"
#include "ui/Windows/MainMenu/MainMenu.h"

namespace Vorlen::UI {

IMetaUI& MetaUI::StackMainMenu() {
    // Clearing comes first, so the main menu becomes the bottom of a fresh stack and whatever the
    // caller chains lies over it.
    Services::UIManager().ClearStack().AddToStack<MainMenu>();
    return *this;
}

void MetaUI::ShowMainMenu() {
    Services::UIManager().StackingShow<MainMenu>();
}

void MetaUI::ShowPlayerProfile(uint64_t id) {
    Services::UIManager().StackingShow<PlayerProfile>(id);
}

void MetaUI::ShowInboxWindow() {
    Services::UIManager().StackingShow<InboxWindow>();
}

}  // namespace Vorlen::UI
