#pragma once

#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// A skill that buffs an area while it runs, as its view follows it.
class ISkillAOEBuff {
public:
    virtual ~ISkillAOEBuff() = default;

    Event<int> OnStart;  ///< With the start tick.
    Event<> OnEnd;
};

}  // namespace Vorlen::inline Core
