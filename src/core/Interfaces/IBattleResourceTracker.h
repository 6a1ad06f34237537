#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Core {

/// What one side of a battle has to spend.
class IBattleResourceTracker {
public:
    virtual ~IBattleResourceTracker() = default;

    /// The used slots and their limit.
    virtual IStatefulEvent<int, int>& UnitsCounter() = 0;
    /// The first tick at which the side may pay for a squad again.
    virtual IStatefulEvent<int>& UnitsSpawnUnlockTick() = 0;
    /// The energy and its cap.
    virtual IStatefulEvent<int, int>& EnergyAmount() = 0;
    virtual IStatefulEvent<int>& CardsCountInHand() = 0;
    virtual LinkToCard GetCardInHand(int cardIndex) const = 0;
};

}  // namespace Vorlen::inline Core
