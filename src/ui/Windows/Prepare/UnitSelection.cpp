/*
 * Lets the player page through candidate units and settles the Choice promise with the selected
 * one. OnInit copies the candidates into a shared list that is handed to the unit info panel, and
 * OnShowing then displays the preselected entry. The select button gives the unit at the panel's
 * current index, while back and escape cancel the promise.
 */
#include "ui/Windows/Prepare/UnitSelection.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/ITeamPreviewStage.h"
#include "core/Interfaces/IUnitPreviewSlot.h"

namespace Vorlen::UI {

VORLEN_WINDOW(UnitSelection, .modes = {GameMode::Common}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void UnitSelection::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("unitInfo", unitInfo);
    fields.Required("selectUnitButton", selectUnitButton);
    fields.Required("selectUnitButtonTitle", selectUnitButtonTitle);
}

void UnitSelection::OnLoad() {
    selectUnitButton->OnClick.Add(this,
                                  [this] { unitSelectionDeferred.Give(units->at(unitInfo->SelectedUnitIndex())); });
    unitInfo->OnBackButtonPressed.Add(this, [this] { unitSelectionDeferred.Cancel(); });
    unitInfo->OnHomeButtonPressed.Add(this, [] { Services::MetaUI().HideTeamPreviewStage(); });
    unitInfo->OnUnitChanged.Add(this, &UnitSelection::UpdateSelectButton);
    unitInfo->OnUnitUpgraded.Add(this, &UnitSelection::OnUnitUpgraded);
}

void UnitSelection::OnInit() {
    // A fresh list for each opening, so upgrades made here alter neither initData nor the caller's
    // vector.
    units = std::make_shared<std::vector<UnitState>>(initData.units);
}

void UnitSelection::OnShowing() {
    ShowUnit(initData.selectedUnitIndex, true);
}

/// The panel of a level or a tier stands in front of the unit, so it goes first.
void UnitSelection::HandleEscapeButton() {
    // Cancels only when LeavePanel reports that there was no panel to leave.
    if (!unitInfo->LeavePanel()) unitSelectionDeferred.Cancel();
}

void UnitSelection::ShowUnit(int32_t index, bool resetToHomePanel) {
    ITeamPreviewStage& stage = Services::MetaUI().ShowTeamPreviewStage();
    const Handle<IUnitPreviewSlot> slot =
        initData.isGorlass ? &stage.GetGorlassSlot() : stage.GetUnitSlot(initData.unitSlotIndex.value_or(-1));
    unitInfo->Init(units, index, *slot, resetToHomePanel);
    // Comes last because it reads the selected index back from unitInfo, which Init has just set.
    UpdateSelectButton();
}

void UnitSelection::UpdateSelectButton() {
    const int index = unitInfo->SelectedUnitIndex();
    // Compares positions, not links, so the order of the list must not change while the window is
    // open.
    const bool alreadySelected = index == initData.selectedUnitIndex;
    selectUnitButton->SetInteractable(!alreadySelected);
    if (alreadySelected) {
        selectUnitButtonTitle->Localize("#unit_already_selected_button");
    } else if (units->at(index).Availability() == UnitAvailability::Available) {
        selectUnitButtonTitle->Localize("#unit_select_button");
    }
}

void UnitSelection::OnUnitUpgraded() {
    const int index = unitInfo->SelectedUnitIndex();
    UnitState& state = units->at(index);
    // Overwrites the entry in place: the index stays valid, and the panel sees the new state
    // through the shared list. Passing false below keeps the player on the panel where the upgrade
    // was made.
    state = Services::ProfileManager().Units().GetUnitStateForLink(state.linkToUnit);
    ShowUnit(index, false);
}

}  // namespace Vorlen::UI
