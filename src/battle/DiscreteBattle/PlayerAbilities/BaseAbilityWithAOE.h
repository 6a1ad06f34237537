#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbility.h"
#include "battle/DiscreteBattle/Units/UnitList.h"
#include "data/SharedData/Config/UnitGroup.h"

namespace Vorlen::Battle {

/// An ability that covers a circle for a while, and tells its subclass who enters, stays and leaves. It looks at each
/// refresh, and also whenever a unit is placed anywhere.
class BaseAbilityWithAOE : public BaseAbility {
public:
    void Describe(Fields& fields) override;

    float GetVisualRadius() const override { return static_cast<float>(effectRange); }
    int EndTick() const override { return startTick + startDelayTicks + effectDurationTicks + destroyDelayTicks; }
    void ProcessStart(int tickNumber) override;
    void ProcessTick(int tickNumber) override;
    void ProcessEnd() override;

private:
    virtual void OnUnitEnter(UnitShell&) {}
    /// At each refresh.
    virtual void OnUnitStay(UnitShell&) {}
    virtual void OnUnitExit(UnitShell&) {}

    void UpdateAffected();

    int startDelayTicks = 10;
    int effectRange = 10;  ///< Cells.
    int effectDurationTicks = 50;
    int effectRefreshIntervalTicks = 10;
    int destroyDelayTicks = 10;
    bool affectsAllies = false;
    bool affectsEnemies = false;
    LinkToUnitGroup unitGroup;

    int startTick = 0;
    std::shared_ptr<const UnitGroup> unitGroupCfg;
    UnitList unitsAffected;  ///< In order of entry.
};

}  // namespace Vorlen::Battle
