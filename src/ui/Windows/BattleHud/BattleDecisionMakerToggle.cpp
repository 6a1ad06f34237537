/*
 * Runs the autoplay button of the HUD: a click flips the state between Enabled and Disabled, and
 * ForceSetState stores it and turns on the matching checkmark, so the icon and the state change
 * together.
 */
#include "ui/Windows/BattleHud/BattleDecisionMakerToggle.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BattleDecisionMakerToggle);

void BattleDecisionMakerToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("pausedCheckmark", pausedCheckmark);
    fields.Required("enabledCheckmark", enabledCheckmark);
    fields.Required("disabledCheckmark", disabledCheckmark);
    fields.Required("toggleButton", toggleButton);
}

void BattleDecisionMakerToggle::Init() {
    toggleButton->OnClick.Add(this, &BattleDecisionMakerToggle::ToggleClick);
    GetObject().SetActive(!Services::BattleTracker().BaseDefenseMode());
}

// A click does nothing while the state is Paused; it takes a call of ForceSetState from outside to
// leave it.
void BattleDecisionMakerToggle::ToggleClick() {
    using enum BattleDecisionMakerState;
    if (state.Value() != Paused) ForceSetState(state.Value() == Enabled ? Disabled : Enabled);
}

void BattleDecisionMakerToggle::ForceSetState(BattleDecisionMakerState newState) {
    state.Set(newState);
    pausedCheckmark->SetActive(newState == BattleDecisionMakerState::Paused);
    enabledCheckmark->SetActive(newState == BattleDecisionMakerState::Enabled);
    disabledCheckmark->SetActive(newState == BattleDecisionMakerState::Disabled);
}

}  // namespace Vorlen::UI
