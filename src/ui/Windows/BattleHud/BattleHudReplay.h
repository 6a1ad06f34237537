/*
 * Declares the HUD variant for replays, which has a restart button in place of the autoplay
 * toggle.
 */
#pragma once

#include "ui/Windows/BattleHud/BattleHudBase.h"

namespace Vorlen::UI {

/// The HUD of a recorded battle.
class BattleHudReplay final : public BattleHudBase {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() override { return decisionMakerToggleState; }
    void InitDecisionMakerToggleState(BattleDecisionMakerState state) override;

private:
    void OnLoad() override;

    Handle<Button> restartButton;

    // Gives the base interface a state to return; this class leaves it at Disabled.
    StatefulEventInt<BattleDecisionMakerState> decisionMakerToggleState{BattleDecisionMakerState::Disabled};
};

}  // namespace Vorlen::UI
