/*
 * Adds a restart button to the shared HUD; its click restarts the replay through the battle
 * tracker.
 */
#include "ui/Windows/BattleHud/BattleHudReplay.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BattleHudReplay, .modes = {GameMode::Battle}, .visibility = Hud);

void BattleHudReplay::Describe(Fields& fields) {
    BattleHudBase::Describe(fields);
    fields.Required("restartButton", restartButton);
}

void BattleHudReplay::OnLoad() {
    BattleHudBase::OnLoad();
    restartButton->OnClick.Add(this, [] { Services::BattleTracker().RestartReplay(); });
}

void BattleHudReplay::InitDecisionMakerToggleState(BattleDecisionMakerState) {
    // The base requires this method, but a replay has no toggle to set, so the call is only
    // logged.
    Log::Error("Initing DecisionMaker Toggle in replay hud is not supported!");
}

}  // namespace Vorlen::UI
