#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowUpgradeHub() {}

void MetaUI::ShowUnitUpgrade(const std::vector<UnitState>&, int32_t) {}

void MetaUI::ShowUnitPresentation(const LinkToUnit&, std::function<void()>) {}

void MetaUI::ShowUpgradeHubFor(bool) {}

}  // namespace Vorlen::UI
