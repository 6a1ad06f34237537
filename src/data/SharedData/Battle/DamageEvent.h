#pragma once

#include "engine/base/Enum.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {

/// One hit on its way to a unit.
struct DamageEvent {
    VORLEN_NESTED_ENUM(Type, int32_t, StrayHit, AOE, Direct, Ability, Effect);

    Type type{};
    Vector3Int sourcePosition;
    Vector3Int eventPosition;
    int32_t damage = 0;
    int32_t armorPenetration = 0;
    bool ignoreArmor = false;
    int32_t delayTicks = 0;
};

/// One shot of an attack, as its view needs it.
struct FireData {
    Vector3Int sourcePoint;
    Vector3Int aimPoint;
    Vector3Int dieOutPoint;
};

}  // namespace Vorlen::inline Data
