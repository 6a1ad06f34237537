/*
 * Declares the fort editor's screen, which has two links to the fort manager: the init data, used
 * while showing for totals and their events, and a handle taken on loading for commands, selection
 * and per-frame state. Commands from the buttons and the barrack slots meet in one event, and the
 * selected building's id is offered to notifications.
 */
#pragma once

#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/INotificationPersonalizer.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::inline Engine {
class Animator;
class Button;
class CanvasGroup;
class Text;
}  // namespace Vorlen::inline Engine

namespace Vorlen::inline Core {
class IFortObjectHud;
}

namespace Vorlen::UI {

class FortObjectHud;
class HeaderRight;
class HudBarrackSlotSet;
class Progressbar;
class TextL10nWrapper;

/// The screen of the fort editor: the fort's totals, and the commands of the selected building.
class FortHud final : public BaseWindowWith<Handle<IFortManager>>, public INotificationPersonalizer {
public:
    // Raised by the six command buttons and by OnBarrackSlotClick; OnLoad connects it to the
    // manager's ProcessCommand.
    Event<BuildingMetaCommand> OnButtonClick;

    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Inactive until its `Init`.
    IFortObjectHud* CreateFortObjectHud();
    // Answers every kind of placeholder with the selected building's id. The pointer leads into
    // this window and must not outlive it.
    IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder) override {
        return &selectedBuildingInstanceId;
    }
    // Takes the same path as a click on manageBarrackButton.
    void OnBarrackSlotClick() { OnButtonClick.Raise(BuildingMetaCommand::ManageBarrackSlots); }

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnShown() override;
    void OnUpdate() override;
    void HandleEscapeButton() override;

    std::array<std::pair<BuildingMetaCommand, Button*>, 6> CommandButtons() const;
    void UpdateAmountTexts();
    void ShowSelection(const FortBuildingData& building);
    void HideSelection();

    Handle<Button> buyBuildingButton;
    Handle<Button> takeBuildingFromVaultButton;
    Handle<Button> tryBaseButton;
    Handle<Button> goViewModeButton;
    Handle<Button> removeAllBuildingsButton, saveButton, loadButton;  ///< Optional, and kept hidden.
    Handle<Button> okButton;
    Handle<Button> cancelButton;
    Handle<Button> removeButton;
    Handle<Button> upgradeAvailableButton;
    Handle<Button> upgradeUnavailableButton;
    Handle<Button> manageBarrackButton;
    // The template that CreateFortObjectHud copies; it stays inactive itself.
    Handle<FortObjectHud> fortObjectHud;
    Handle<Text> storageBuildingsCountText;
    Handle<Text> buildingPointsTotalCostText;
    Handle<Text> buildingPointsTotalIncomeText;
    Handle<Text> powerText;
    Handle<Text> selectedBuildingLevel;
    Handle<TextL10nWrapper> selectedBuildingName;
    Handle<Progressbar> buildingPointsProgressBar;
    Handle<HeaderRight> headerRight;
    // Holds the selection's commands as a whole, while ShowSelection switches the single buttons.
    Handle<SceneObject> buttonsContainer;
    Handle<CanvasGroup> mainHudGroup;
    Handle<CanvasGroup> movingControlsGroup;
    Handle<CanvasGroup> mainControlsGroup;
    Handle<CanvasGroup> mainButtonsGroup;
    Handle<HudBarrackSlotSet> barracksSlots;
    Handle<Animator> uiAnimator;

    /// The window outlives it by a few frames, in which asking for the service would make a new one.
    Handle<IFortManager> fortManager;
    // Still holds the last building's id after a deselection.
    StatefulEventInt<std::string> selectedBuildingInstanceId;
};

}  // namespace Vorlen::UI
