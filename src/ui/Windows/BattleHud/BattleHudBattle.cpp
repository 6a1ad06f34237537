/*
 * Adds the autoplay toggle to the shared battle HUD and forwards its state to callers.
 */
#include "ui/Windows/BattleHud/BattleHudBattle.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BattleHudBattle, .modes = {GameMode::Battle}, .visibility = Hud);

void BattleHudBattle::Describe(Fields& fields) {
    BattleHudBase::Describe(fields);
    fields.Required("battleDecisionMakerToggle", battleDecisionMakerToggle);
}

void BattleHudBattle::OnLoad() {
    // Init can switch the toggle's object on, so it runs before the base, which may call
    // OnBattleFinished at once and switch it off.
    battleDecisionMakerToggle->Init();
    BattleHudBase::OnLoad();
}

void BattleHudBattle::OnBattleFinished() {
    BattleHudBase::OnBattleFinished();
    battleDecisionMakerToggle->GetObject().SetActive(false);
}

IStatefulEvent<BattleDecisionMakerState>& BattleHudBattle::DecisionMakerToggleState() {
    return battleDecisionMakerToggle->State();
}

void BattleHudBattle::InitDecisionMakerToggleState(BattleDecisionMakerState state) {
    battleDecisionMakerToggle->ForceSetState(state);
}

}  // namespace Vorlen::UI
