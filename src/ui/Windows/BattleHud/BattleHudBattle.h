/*
 * Declares the HUD variant whose decision maker state lives in a toggle that the player can click;
 * both state methods of the base pass straight to that toggle, and the end of the battle hides it.
 */
#pragma once

#include "ui/Windows/BattleHud/BattleDecisionMakerToggle.h"
#include "ui/Windows/BattleHud/BattleHudBase.h"

namespace Vorlen::UI {

/// The HUD of a battle that is being played.
class BattleHudBattle final : public BattleHudBase {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() override;
    void InitDecisionMakerToggleState(BattleDecisionMakerState state) override;

private:
    void OnLoad() override;
    void OnBattleFinished() override;

    Handle<BattleDecisionMakerToggle> battleDecisionMakerToggle;
};

}  // namespace Vorlen::UI
