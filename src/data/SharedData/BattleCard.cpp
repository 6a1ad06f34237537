/*
 * Holds a card's recharge and affordability, and raises its events after the new value is stored,
 * so a listener that reads the card back sees the new state.
 */
#include "data/SharedData/BattleCard.h"

namespace Vorlen::inline Data {

bool BattleCard::CanUse() const {
    // Kept just under 1 so that a recharge summed from float steps still counts as full when
    // rounding leaves it short: 0.9995 passes, 0.99 does not.
    constexpr float recharged = 0.999f;
    return progress >= recharged && canAfford;
}

void BattleCard::SetCanAfford(bool value) {
    canAfford = value;
    OnCanUseChange.Raise(CanUse());
}

void BattleCard::SetProgress(float value) {
    progress = value;
    OnProgressChange.Raise(value);
    OnCanUseChange.Raise(CanUse());
}

void BattleCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("faction", faction);
}

}  // namespace Vorlen::inline Data
