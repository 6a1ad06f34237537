#pragma once

#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// A skill that buffs an area while it runs, as its view follows it.
class ISkillAOEBuff {
public:
    virtual ~ISkillAOEBuff() = default;

    // Raised and watched on the battle's thread alone.
    Event<int> OnStart{Threads::One};  ///< With the start tick.
    Event<> OnEnd{Threads::One};
};

}  // namespace Vorlen::inline Core
