#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowCampaignWindow() {}

void MetaUI::ShowCampaignResults(CampaignResultType) {}

}  // namespace Vorlen::UI
