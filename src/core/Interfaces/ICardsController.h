#pragma once

#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Core {

/// The player's hand in a battle.
class ICardsController {
public:
    virtual ~ICardsController() = default;

    virtual bool IsUnitCardReady(const LinkToUnit& linkToUnit) const = 0;
    virtual bool IsInteractingWithAnyCard() const = 0;
};

}  // namespace Vorlen::inline Core
