/*
 * Reduces an army's full states to the links of a deck, keeping their order.
 */
#include "data/SharedData/DTO/PlayerArmy.h"

namespace Vorlen::inline Data {

BattleDeck PlayerArmy::GetAsDeck() const {
    BattleDeck deck;
    // Without a slot or a gorlass the deck's link stays as default-constructed; front() needs the
    // check for empty.
    if (availableGorlassSlot && !availableGorlasses.empty()) deck.gorlass = availableGorlasses.front().linkToUnit;
    for (const UnitState& unit : availableUnits) deck.units.push_back(unit.linkToUnit);
    for (const AbilityCardState& ability : availableAbilities) deck.skills.push_back(ability.linkToCard);
    return deck;
}

}  // namespace Vorlen::inline Data
