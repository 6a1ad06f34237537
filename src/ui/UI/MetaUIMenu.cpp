#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/MainMenu/MainMenu.h"

namespace Vorlen::UI {

IMetaUI& MetaUI::StackMainMenu() {
    Services::UIManager().ClearStack().AddToStack<MainMenu>();
    return *this;
}

void MetaUI::ShowMainMenu() {
    Services::UIManager().StackingShow<MainMenu>();
}

void MetaUI::ShowPlayerProfile(uint64_t) {}

void MetaUI::ShowInboxWindow() {}

}  // namespace Vorlen::UI
