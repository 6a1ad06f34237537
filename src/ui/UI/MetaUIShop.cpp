#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowShopWindow(std::optional<int32_t>) {}

void MetaUI::ShowRateUsWindow() {}

}  // namespace Vorlen::UI
