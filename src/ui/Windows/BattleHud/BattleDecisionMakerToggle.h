/*
 * Declares a HUD button that holds the autoplay state; its owner calls Init to hook up the click,
 * then watches State() or sets it through ForceSetState.
 */
#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/canvas/Widgets/Button.h"

namespace Vorlen::UI {

/// Switches autoplay on and off.
class BattleDecisionMakerToggle final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    IStatefulEvent<BattleDecisionMakerState>& State() { return state; }
    void ForceSetState(BattleDecisionMakerState newState);

private:
    void ToggleClick();

    Handle<SceneObject> pausedCheckmark;
    Handle<SceneObject> enabledCheckmark;
    Handle<SceneObject> disabledCheckmark;
    Handle<Button> toggleButton;

    // Disabled until a click or ForceSetState changes it.
    StatefulEventInt<BattleDecisionMakerState> state{BattleDecisionMakerState::Disabled};
};

}  // namespace Vorlen::UI
