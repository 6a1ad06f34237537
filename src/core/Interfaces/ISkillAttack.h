#pragma once

#include "data/SharedData/Battle/DamageEvent.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

class IBattleUnit;

/// A skill that aims and fires shots, as its view follows it.
class ISkillAttack {
public:
    virtual ~ISkillAttack() = default;

    Event<IBattleUnit*> OnPreparation;
    Event<int> OnStart;   ///< With the start tick.
    Event<int> OnAiming;  ///< With the length of a shot's line.
    Event<> OnBaseAttack;
    Event<bool> OnStopped;  ///< With whether the unit stands still to attack.
    Event<FireData> OnBaseAttackFire;
    Event<> OnEnd;

    /// The skill's `OnHit`: each damage event, with the tick at which it lands.
    virtual Event<DamageEvent, int>& HitEvent() = 0;
    virtual Vector3Int AimPoint() const = 0;
    virtual int MaxRange() const = 0;
};

}  // namespace Vorlen::inline Core
