#pragma once

#include "battle/DiscreteBattle/Units/Skills/AreaDamageSkill.h"
#include "battle/DiscreteBattle/Units/Skills/Dash.h"

namespace Vorlen::Battle {

/// A wind-up and then a straight run to the target's side, which damages the enemies near every cell of the way.
class MeleeCharge final : public AreaDamageSkill {
public:
    // Raised and watched on the battle's thread alone.
    Event<Vector3Int> PrepareCharge{Threads::One};  ///< With the offset to the landing cell.
    Event<> OnShoot{Threads::One};
    Event<> OnEnd{Threads::One};

    void Describe(Fields& fields) override;

    bool ProcessPreparation(UnitShell& target) override;
    void ProcessStart(int tick) override;
    void ProcessTick(int tick) override { ExplodeDue(tick); }
    void ProcessRealTime(float battleTime) override;
    void ProcessEnd() override;

private:
    void OnCreate() override { line.reserve(UsualCrowd); }

    int prepareTicks = 10;
    Cm damageRadius;
    bool pushOthersOnLanding = false;
    Dash run;

    int startTick = 0;
    std::vector<Vector3Int> line;
};

}  // namespace Vorlen::Battle
