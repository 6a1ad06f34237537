/*
 * Holds the controls shared by the battle and replay HUDs and passes calls on to the cards and the
 * unit indicators. Loading hooks up the exit button and the cards, then listens for the end of the
 * battle, which turns those controls off.
 */
#include "ui/Windows/BattleHud/BattleHudBase.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICommonUI.h"
#include "core/Services.h"
#include "ui/Windows/BattleHud/CardsController.h"
#include "ui/Windows/BattleIndicators/GorlassStatus.h"
#include "ui/Windows/BattleIndicators/UnitHuds.h"

namespace Vorlen::UI {

void BattleHudBase::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("exitButton", exitButton);
    fields.Required("cardsController", cardsController);
    fields.Required("resourcesInfoPanel", resourcesInfoPanel);
    fields.Required("unitHuds", unitHuds);
    fields.Required("gorlassStatus", gorlassStatus);
}

void BattleHudBase::OnLoad() {
    exitButton->OnClick.Add(this, &BattleHudBase::Pause);
    // Has to come before the check for a finished battle below, since InitCards makes the cards
    // visible and would undo PutCardsAway.
    cardsController->InitCards();

    IStatefulEvent<bool>& finished = Services::BattleTracker().BattleFinished();
    finished.OnValueChanged.Add(this, &BattleHudBase::OnBattleFinished);
    // The event reports changes only, so a battle that is already over is handled here.
    if (finished.Value()) OnBattleFinished();
}

void BattleHudBase::OnShowing() {
    const IBattleTracker& battle = Services::BattleTracker();
    resourcesInfoPanel->SetActive(!battle.BaseDefenseMode());
    // The hand is the Left side's: the attacker's, when the viewer watches an attack on the viewer's fort.
    cardsController->GetObject().SetActive(battle.ViewerSide() == Factions::Left);
}

void BattleHudBase::OnBattleFinished() {
    exitButton->SetInteractable(false);
    cardsController->PutCardsAway();
}

void BattleHudBase::Pause() {
    // The escape button comes here too, so the check also blocks it once the battle is finished.
    if (exitButton->Interactable()) Services::CommonUI().ShowPauseWindow();
}

void BattleHudBase::ShowHUDForUnit(IBattleUnit& unit, SceneObject* hudMarker) {
    unitHuds->ShowHUDForUnit(unit, hudMarker);
    if (unit.Faction() == Services::BattleTracker().ViewerSide() && unit.Config().unit.isGorlass)
        gorlassStatus->Init(unit, hudMarker);
}

IStatefulEvent<bool>& BattleHudBase::InteractingWithCards() {
    return cardsController->InteractingWithCards();
}

}  // namespace Vorlen::UI
