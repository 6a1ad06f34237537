#pragma once

#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Core {

/// The ability cards that the player owns.
class IProfileAbilities {
public:
    virtual ~IProfileAbilities() = default;

    /// A card that is not owned is logged, and has level 1 and a count of 0.
    virtual AbilityCardState GetAbilityState(const LinkToCard& abilityLink) const = 0;
};

}  // namespace Vorlen::inline Core
