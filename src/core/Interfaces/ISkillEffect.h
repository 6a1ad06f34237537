#pragma once

#include "engine/base/Event.h"
#include "engine/base/Quaternion.h"

namespace Vorlen::inline Core {

/// A hit effect that asks for a visual.
class ISkillEffect {
public:
    virtual ~ISkillEffect() = default;

    // Raised and watched on the battle's thread alone.
    Event<Vector3, Quaternion> OnEffectVFX{Threads::One};
};

}  // namespace Vorlen::inline Core
