#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowArena() {}

void MetaUI::ShowSeasonResult() {}

IMetaUI& MetaUI::StackSeasonResult() {
    return *this;
}

}  // namespace Vorlen::UI
