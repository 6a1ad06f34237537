#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Army/UnitPresentation.h"
#include "ui/Windows/Army/UnitUpgrade.h"
#include "ui/Windows/Army/UpgradeHub.h"

namespace Vorlen::UI {

void MetaUI::ShowUpgradeHub() {
    Services::UIManager().StackingShow<UpgradeHub>(UpgradeHubTab::LastSelected);
}

void MetaUI::ShowUpgradeHubFor(bool gorlasses) {
    Services::UIManager().StackingShow<UpgradeHub>(gorlasses ? UpgradeHubTab::Gorlasses : UpgradeHubTab::Units);
}

void MetaUI::ShowUnitUpgrade(const std::vector<UnitState>& units, int32_t selectedUnitIndex) {
    Services::UIManager().StackingShow<UnitUpgrade>(UnitUpgrade::InitData{units, selectedUnitIndex});
}

void MetaUI::ShowUnitPresentation(const LinkToUnit& unit, std::function<void()> onFinish) {
    Services::UIManager().StackingShow<UnitPresentation>(UnitPresentation::InitData{std::move(onFinish), unit});
}

}  // namespace Vorlen::UI
