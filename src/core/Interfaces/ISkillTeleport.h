#pragma once

#include "engine/base/Event.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Core {

class IBattleUnit;

/// A skill that teleports its unit, as its view follows it.
class ISkillTeleport {
public:
    virtual ~ISkillTeleport() = default;

    // Raised and watched on the battle's thread alone.
    Event<> OnTeleportStart{Threads::One};
    Event<> OnTeleportEnd{Threads::One};

    /// The skill's `OnPreparation`, `OnStart` and `OnEnd`, which a teleporting attack shares with `ISkillAttack`.
    virtual Event<IBattleUnit*>& PreparationEvent() = 0;
    virtual Event<int>& StartEvent() = 0;
    virtual Event<>& EndEvent() = 0;

    virtual Vector3Int TargetPoint() const = 0;
};

}  // namespace Vorlen::inline Core
