#include "ui/Windows/Army/UnitUpgrade.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/IUnitPreviewStage.h"
#include "ui/Windows/Portraits/UnitFacts.h"

namespace Vorlen::UI {

VORLEN_WINDOW(UnitUpgrade, .modes = {GameMode::Common}, .visibility = Hud);

void UnitUpgrade::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("unitInfo", unitInfo);
}

void UnitUpgrade::OnLoad() {
    unitInfo->OnBackButtonPressed.Add(this, &UnitUpgrade::StackingHide);
    unitInfo->OnUnitUpgraded.Add(this, &UnitUpgrade::OnUnitUpgraded);
    Services::ProfileManager().Units().OnUnitUnlocked.Add(this, [this] { OnUnitUnlocked(); });
}

void UnitUpgrade::OnInit() {
    *units = initData.units;
    unitInfoInited = false;
}

/// A window that is merely uncovered stays on the unit that the player had paged to.
void UnitUpgrade::OnShowing() {
    unitSlot = &Services::MetaUI().ShowUnitPreviewStage().UnitSlot();
    unitInfo->Init(units, unitInfoInited ? unitInfo->SelectedUnitIndex() : initData.selectedUnitIndex, *unitSlot, true);
    unitInfoInited = true;
}

void UnitUpgrade::OnHiding() {
    Services::MetaUI().HideUnitPreviewStage();
}

/// The panel of a level or a tier stands in front of the unit, so it goes first.
void UnitUpgrade::HandleEscapeButton() {
    if (!unitInfo->LeavePanel()) StackingHide();
}

void UnitUpgrade::OnUnitUpgraded(int index) {
    if (!unitSlot || index >= std::ssize(*units)) return;
    UnitState& state = (*units)[index];
    state = Services::ProfileManager().Units().GetUnitStateForLink(state.linkToUnit);
    unitInfo->Init(units, index, *unitSlot, false);
}

void UnitUpgrade::OnUnitUnlocked() {
    if (initData.units.empty()) return;
    *units = UnitFacts::OwnedOfSameKind(initData.units.front().linkToUnit);
    unitInfo->KeepSelection();
}

}  // namespace Vorlen::UI
