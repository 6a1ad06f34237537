#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Engine {
class SceneObject;
}

namespace Vorlen::inline Core {

/// A unit or building of a running battle, as navigation, the computer player, windows and sound see it.
class IBattleUnit {
public:
    virtual ~IBattleUnit() = default;

    /// Raised at every spawn, with the offset of the unit's view from its cell.
    Event<Vector3Cm> OnSetUp;

    virtual IStatefulEvent<int>& HealthCurrent() = 0;
    virtual IStatefulEvent<int>& HealthMax() = 0;
    virtual IStatefulEvent<int>& HealthPercent() = 0;
    virtual IStatefulEvent<bool>& AliveState() = 0;
    virtual IStatefulEvent<bool>& AggroState() = 0;
    virtual IStatefulEvent<bool>& MovingState() = 0;
    virtual IStatefulEvent<Vector3Int>& Position() = 0;
    virtual IStatefulEvent<Data::RetreatState>& RetreatState() = 0;
    virtual const UnitFull& Config() const = 0;
    /// Whether the group holds the unit's link. A numbered group's answer is remembered.
    virtual bool IsInGroup(const UnitGroup& group) const = 0;
    virtual bool IsBuilding() const = 0;
    virtual bool IsMovable() const = 0;
    virtual Factions Faction() const = 0;
    virtual IStatefulEvent<int>& LastDamagedTick() = 0;
    virtual SceneObject& GetRoot() = 0;
    virtual const std::string& GetName() const = 0;

    /// Moves the unit one cell away from a strictly stronger pusher: at once, or at its next decision.
    virtual void Push(IBattleUnit* pusher, bool interruptCurrentTask, int pushPowerBonus) = 0;
    virtual bool IgnoresSpawnZone() const = 0;
    virtual bool IsAttacking() const = 0;

    /// Units see each other only when their masks are equal.
    virtual int GetVisibilityMask() const = 0;
};

}  // namespace Vorlen::inline Core
