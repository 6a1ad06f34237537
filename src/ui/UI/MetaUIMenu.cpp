#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

IMetaUI& MetaUI::StackMainMenu() {
    return *this;
}

void MetaUI::ShowMainMenu() {}

void MetaUI::ShowPlayerProfile(uint64_t) {}

void MetaUI::ShowInboxWindow() {}

}  // namespace Vorlen::UI
