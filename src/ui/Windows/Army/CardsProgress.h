#pragma once

#include "data/SharedData/UnitState.h"
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

/// The part of a panel that counts a unit's cards towards its next level.
struct CardsProgress {
    Handle<Text> cardsNeeded;
    Handle<Text> cardsAvailable;
    Handle<Progressbar> cardsProgressbar;

    void Describe(Fields& fields);
    /// Hidden at the maximum level.
    void Show(const UnitState& state) const;
};

}  // namespace Vorlen::UI
