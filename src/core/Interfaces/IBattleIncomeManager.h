#pragma once

#include "core/StatefulEvent/StatefulEvent.h"

namespace Vorlen::inline Data {
struct Card;
}

namespace Vorlen::inline Core {

/// One of a side's card incomes, as the battle screen shows it.
class IBattleIncomeManager {
public:
    virtual ~IBattleIncomeManager() = default;

    virtual IStatefulEvent<std::shared_ptr<const Card>>& NextCard() = 0;
    /// The share of the wait that is still to go: 1 just after a card, 0 when the next is due.
    virtual IStatefulEvent<float>& NextCardProgress() = 0;

    /// Carries the new next card.
    Event<std::shared_ptr<const Card>> OnCardEnrolledAfterCooldown;
};

}  // namespace Vorlen::inline Core
