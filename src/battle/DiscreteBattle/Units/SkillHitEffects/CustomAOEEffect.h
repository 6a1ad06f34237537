#pragma once

#include "data/SharedData/Cm/Cm.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class BattleTracker;
class BuffsAndEffectsHub;
class UnitShell;

/// Gives the bundle on its object to the units around a cell, when a perk asks.
class CustomAOEEffect final : public Component {
public:
    /// With the x and z of the centre. Raised and watched on the battle's thread alone.
    Event<int, int, Quaternion> OnAreaTriggered{Threads::One};

    void Describe(Fields& fields) override;

    Cm Radius() const { return radius; }
    /// Without an owner, the effect is an ability's and belongs to the left side.
    void Trigger(UnitShell* owner, BattleTracker& battleTracker, Vector3Int position, Quaternion rotation);

private:
    void OnCreate() override;

    LinkToUnitGroup unitGroup;
    bool affectsAllies = false;  ///< See `UnitFilters::BySideFlags`.
    bool affectsEnemies = false;
    bool ignoreImmuneToAggroUnits = false;  ///< Their immunity is ignored, so they are affected too.
    Cm radius;
    bool excludeOwner = false;

    BuffsAndEffectsHub* buffsAndEffects = nullptr;
    std::shared_ptr<const UnitGroup> unitGroupCfg;
};

}  // namespace Vorlen::Battle
