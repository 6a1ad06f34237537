#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowSaveFortWindow() {}

void MetaUI::ShowLoadFortWindow() {}

}  // namespace Vorlen::UI
