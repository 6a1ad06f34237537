#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/Skills/Dash.h"

namespace Vorlen::Battle {

/// A jump through the air to the target's side, which may fail and kill the jumper.
class Jetpack final : public BaseSkill {
public:
    // Raised and watched on the battle's thread alone.
    Event<> OnEnd{Threads::One};
    Event<Vector3Int> PrepareJump{Threads::One};  ///< With the offset to the landing cell.

    void Describe(Fields& fields) override;

    bool ProcessPreparation(UnitShell& target) override;
    void ProcessStart(int tick) override;
    void ProcessRealTime(float battleTime) override;
    void ProcessEnd() override;

private:
    int deathChancePercent = 10;
    float bigJumpHeightPerCellMin = 0.4f;
    float bigJumpHeightPerCellMax = 0.6f;
    Dash jump;

    int startTick = 0;
    float bigJumpHeight = 0;
};

}  // namespace Vorlen::Battle
