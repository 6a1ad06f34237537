/*
 * Shows how many cards a unit has against the number its next level takes, as two texts and a bar.
 */
#include "ui/Windows/Army/CardsProgress.h"

#include "engine/base/Format.h"
#include "ui/Windows/Portraits/UnitFacts.h"

namespace Vorlen::UI {

void CardsProgress::Describe(Fields& fields) {
    fields.Required("cardsNeeded", cardsNeeded);
    fields.Required("cardsAvailable", cardsAvailable);
    fields.Required("cardsProgressbar", cardsProgressbar);
}

void CardsProgress::Show(const UnitState& state) const {
    const bool canRise = !UnitFacts::IsAtMaxLevel(state);
    cardsNeeded->GetObject().SetActive(canRise);
    cardsAvailable->GetObject().SetActive(canRise);
    cardsProgressbar->GetObject().SetActive(canRise);
    // Leaves before the cost of a next level is asked for, as there is none. Below, 30 cards out
    // of 50 read as "30" and "/50".
    if (!canRise) return;

    const int32_t needed = UnitFacts::CardsForNextLevel(state);
    cardsAvailable->SetText(std::to_string(state.cards));
    cardsNeeded->SetText(Format("/{0}", needed));
    cardsProgressbar->SetValue(static_cast<float>(state.cards), static_cast<float>(needed), true);
}

}  // namespace Vorlen::UI
