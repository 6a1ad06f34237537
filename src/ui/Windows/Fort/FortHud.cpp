/*
 * Runs the fort editor's screen, with the fort manager as its source of state and the target of
 * its commands. OnLoad wires the buttons and the selection events once; OnShowing adds the events
 * that change the totals. Button clicks go through OnButtonClick to ProcessCommand, and the
 * manager answers with events that update the texts or the selection. Separately, OnUpdate reads
 * the moving and selected states each frame and fades the control groups to match.
 */
#include "ui/Windows/Fort/FortHud.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Services.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Controls/HeaderRight.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Fort/FortObjectHud.h"

namespace Vorlen::UI {

VORLEN_WINDOW(FortHud, .modes = {GameMode::Meta}, .visibility = Hud);

namespace {

// Input switches at once while the alpha follows over several frames, so a group that is fading
// out already ignores clicks. Each call covers a share of the remaining distance: with frames of
// 0.02 s that is a tenth, taking alpha from 0 to 0.1 and then 0.19. It therefore has to be called
// every frame.
void EaseControls(CanvasGroup& group, bool usable) {
    constexpr float SharePerSecond = 5;
    group.SetInteractable(usable);
    group.SetBlocksRaycasts(usable);
    group.SetAlpha(Lerp(group.Alpha(), usable ? 1.0f : 0.0f, static_cast<float>(Time::Delta()) * SharePerSecond));
}

}  // namespace

void FortHud::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("buyBuildingButton", buyBuildingButton);
    fields.Required("takeBuildingFromVaultButton", takeBuildingFromVaultButton);
    fields.Required("tryBaseButton", tryBaseButton);
    fields.Required("goViewModeButton", goViewModeButton);
    fields.Add("removeAllBuildingsButton", removeAllBuildingsButton);
    fields.Add("saveButton", saveButton);
    fields.Add("loadButton", loadButton);
    fields.Required("okButton", okButton);
    fields.Required("cancelButton", cancelButton);
    fields.Required("removeButton", removeButton);
    fields.Required("upgradeAvailableButton", upgradeAvailableButton);
    fields.Required("upgradeUnavailableButton", upgradeUnavailableButton);
    fields.Required("manageBarrackButton", manageBarrackButton);
    fields.Required("fortObjectHud", fortObjectHud);
    fields.Required("storageBuildingsCountText", storageBuildingsCountText);
    fields.Required("buildingPointsTotalCostText", buildingPointsTotalCostText);
    fields.Required("buildingPointsTotalIncomeText", buildingPointsTotalIncomeText);
    fields.Required("powerText", powerText);
    fields.Required("selectedBuildingLevel", selectedBuildingLevel);
    fields.Required("selectedBuildingName", selectedBuildingName);
    fields.Required("buildingPointsProgressBar", buildingPointsProgressBar);
    fields.Required("headerRight", headerRight);
    fields.Required("buttonsContainer", buttonsContainer);
    fields.Required("mainHudGroup", mainHudGroup);
    fields.Required("movingControlsGroup", movingControlsGroup);
    fields.Required("mainControlsGroup", mainControlsGroup);
    fields.Required("mainButtonsGroup", mainButtonsGroup);
    fields.Required("barracksSlots", barracksSlots);
    fields.Required("uiAnimator", uiAnimator);
}

// The one table that pairs commands with buttons. OnLoad wires the clicks from it and
// ShowSelection picks the visible buttons from it, so an entry added here takes part in both; the
// array size in the return type must grow with it.
std::array<std::pair<BuildingMetaCommand, Button*>, 6> FortHud::CommandButtons() const {
    using enum BuildingMetaCommand;
    return {{{Ok, okButton.Get()},
             {Cancel, cancelButton.Get()},
             {Remove, removeButton.Get()},
             {UpgradeAvailable, upgradeAvailableButton.Get()},
             {UpgradeUnavailable, upgradeUnavailableButton.Get()},
             {ManageBarrackSlots, manageBarrackButton.Get()}}};
}

void FortHud::OnLoad() {
    buyBuildingButton->OnClick.Add(this, [] { Services::MetaUI().ShowFortShop(); });
    takeBuildingFromVaultButton->OnClick.Add(this, [] { Services::MetaUI().ShowFortVault(); });
    tryBaseButton->OnClick.Add(this, [] { Services::MetaUI().ShowTryBasePrepareWindow(); });
    goViewModeButton->OnClick.Add(this, &FortHud::HandleEscapeButton);
    for (const auto& entry : CommandButtons()) {
        // The command is copied into the handler, since the table it comes from is gone once the
        // loop ends.
        entry.second->OnClick.Add(this, [this, command = entry.first] { OnButtonClick.Raise(command); });
    }

    headerRight->InitWithoutButtons();
    for (const auto& button : {saveButton, loadButton, removeAllBuildingsButton}) {
        if (button) button->GetObject().SetActive(false);
    }
    // Serves as the template for CreateFortObjectHud; being inactive, it yields copies that are
    // inactive too.
    fortObjectHud->GetObject().SetActive(false);
    buttonsContainer->SetActive(false);

    fortManager = &Services::FortManager();
    // Registered under the fort manager and capturing its handle instead of the window, as the
    // handler needs nothing else.
    OnButtonClick.Add(fortManager.AsObject(),
                      [manager = fortManager](BuildingMetaCommand command) { manager->ProcessCommand(command); });
    fortManager->OnFortObjectSelected.Add(this, &FortHud::ShowSelection);
    fortManager->OnFortObjectDeselected.Add(this, &FortHud::HideSelection);
    // Refreshes only the slots, leaving the rest of the selection as ShowSelection set it.
    fortManager->OnFortObjectBarrackSlotsChanged.Add(
        this, [this](const FortBuildingData& barrack) { barracksSlots->Init(barrack.units); });
}

void FortHud::OnShowing() {
    // Without a manager there is nothing to subscribe to or show. UpdateAmountTexts relies on this
    // check, as it runs only from here and from the events added below.
    if (!initData) return;
    whileShown += initData->OnFortObjectPlaced.Add(this, &FortHud::UpdateAmountTexts);
    whileShown += initData->OnFortObjectRemoved.Add(this, &FortHud::UpdateAmountTexts);
    whileShown += initData->OnFortObjectBought.Add(this, &FortHud::UpdateAmountTexts);
    whileShown +=
        initData->OnNotEnoughBuildingPoints.Add(this, [this] { uiAnimator->SetTrigger("NotEnoughBuildingPoints"); });
    // The totals are filled in before the manager hears that the screen is about to appear.
    UpdateAmountTexts();
    initData->NotifyAboutFortHudWillBeShown();
}

void FortHud::OnShown() {
    if (fortManager) fortManager->NotifyAboutFortHudShown();
}

// While a building moves, its own controls replace the main controls and the main HUD. The main
// buttons depend on the selection instead: with a building selected but standing still, the main
// controls are in and the main buttons are out.
void FortHud::OnUpdate() {
    if (!fortManager) return;
    const bool moving = fortManager->IsMovingBuilding().Value();
    EaseControls(*movingControlsGroup, moving);
    EaseControls(*mainControlsGroup, !moving);
    EaseControls(*mainHudGroup, !moving);
    EaseControls(*mainButtonsGroup, !fortManager->IsBuildingSelected().Value());
}

void FortHud::HandleEscapeButton() {
    if (!fortManager) return;
    // A building that is not confirmed goes back where it came from, and is not left standing in the fort.
    fortManager->ProcessCommand(BuildingMetaCommand::Cancel);
    fortManager->UnselectAll();
    Services::MetaUI().ShowMainMenu();
}

IFortObjectHud* FortHud::CreateFortObjectHud() {
    // The copy becomes a sibling of the template, and FortObjectHud places itself in the space of
    // that parent.
    return Instantiate(*fortObjectHud, fortObjectHud->GetObject().Parent());
}

void FortHud::UpdateAmountTexts() {
    const size_t stored = initData->GetBuildingsInStorage().size();
    // An empty storage shows no number at all instead of a 0.
    storageBuildingsCountText->SetText(stored == 0 ? "" : ToText(stored));

    const uint32_t cost = initData->GetTotalBuildingPointsCost();
    const uint32_t income = initData->GetTotalBuildingPointsIncome();
    buildingPointsTotalCostText->SetText(ToText(cost));
    buildingPointsTotalIncomeText->SetText(ToText(income));
    buildingPointsProgressBar->SetValue(static_cast<float>(cost), static_cast<float>(income), false);
    powerText->SetText(ToText(initData->GetPower()));
}

void FortHud::ShowSelection(const FortBuildingData& building) {
    // Both groups start from nothing, and OnUpdate then fades in the one that fits: the moving
    // controls if the building is being moved, the main controls otherwise.
    mainControlsGroup->SetAlpha(0);
    movingControlsGroup->SetAlpha(0);
    selectedBuildingLevel->SetText(ToText(building.level));
    selectedBuildingName->Localize(Unit::GetKeyName(building.linkToUnit));

    const std::vector<BuildingMetaCommand> commands = fortManager->GetAvailableCommands();
    for (const auto& [command, button] : CommandButtons()) {
        // Each button is set either way, which also clears what the previous selection left: if
        // only Ok and Cancel are available, the other four are hidden.
        button->GetObject().SetActive(std::ranges::count(commands, command) > 0);
    }
    buttonsContainer->SetActive(true);
    barracksSlots->Init(building.units);
    barracksSlots->SetVisible(true);
    selectedBuildingInstanceId.Set(building.instanceId);
}

// Hides without resetting: the texts and selectedBuildingInstanceId keep their last values until
// the next ShowSelection overwrites them.
void FortHud::HideSelection() {
    buttonsContainer->SetActive(false);
    barracksSlots->SetVisible(false);
}

}  // namespace Vorlen::UI
