/*
 * Opens the upgrade hub, the upgrade window of a single unit and the presentation of a unit.
 * Presentations are counted while they are being shown, and that count keeps a pending one from
 * being requested twice.
 */
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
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
    // Must come before the request, so that a second caller sees the count even while the window
    // is still being prepared.
    ++presentationsOnTheirWay;
    // `Always` lowers the count after success and failure alike; with `Done` alone, one failed
    // show would block pending presentations from then on.
    Services::UIManager()
        .StackingShow<UnitPresentation>(UnitPresentation::InitData{std::move(onFinish), unit})
        .Always(this, [this] { --presentationsOnTheirWay; });
}

/// A presentation that closes and the main menu that it uncovers both ask for the next, which must come only once.
void MetaUI::TryShowPendingUnitPresentation() {
    const auto unit = Services::ProfileManager().Units().TryGetPendingUnitPresentation();
    // With one request under way the count is 1, so a second call here does nothing. The empty
    // callback means that nobody waits for the end of this presentation.
    if (unit && presentationsOnTheirWay == 0) ShowUnitPresentation(*unit, {});
}

}  // namespace Vorlen::UI
