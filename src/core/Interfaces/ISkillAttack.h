#pragma once

#include "data/SharedData/Battle/DamageEvent.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

class IBattleUnit;

/// A skill that aims and fires shots, as its view follows it.
class ISkillAttack {
public:
    virtual ~ISkillAttack() = default;

    // Raised and watched on the battle's thread alone.
    Event<IBattleUnit*> OnPreparation{Threads::One};
    Event<int> OnStart{Threads::One};   ///< With the start tick.
    Event<int> OnAiming{Threads::One};  ///< With the length of a shot's line.
    Event<> OnBaseAttack{Threads::One};
    Event<bool> OnStopped{Threads::One};  ///< With whether the unit stands still to attack.
    Event<FireData> OnBaseAttackFire{Threads::One};
    Event<> OnEnd{Threads::One};

    /// The skill's `OnHit`: each damage event, with the tick at which it lands.
    virtual Event<DamageEvent, int>& HitEvent() = 0;
    virtual Vector3Int AimPoint() const = 0;
    virtual int MaxRange() const = 0;
};

}  // namespace Vorlen::inline Core
