/*
 * Builds, hashes, prints and describes a card's state.
 */
#include "data/SharedData/AbilityCardState.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Data {

// The count comes before the level, the reverse of the field order. Both are uint32_t, so swapped
// arguments would still compile.
AbilityCardState::AbilityCardState(LinkToCard linkToCard, uint32_t count, uint32_t level)
    : level(level), count(count), linkToCard(std::move(linkToCard)) {}

int32_t AbilityCardState::GetHashCode() const {
    // The multiplications make position count: with a link hash of 0, level 1 and count 2 give 33,
    // but level 2 and count 1 give 63.
    return (linkToCard.GetHashCode() * 31 + static_cast<int32_t>(level)) * 31 + static_cast<int32_t>(count);
}

std::string AbilityCardState::ToString() const {
    return Format("AbilityCardState for card '{0}': lvl: {1}, count: {2}", linkToCard, level, count);
}

void AbilityCardState::Describe(Fields& fields) {
    fields.Add("level", level);
    fields.Add("count", count);
    fields.Add("linkToCard", linkToCard);
}

}  // namespace Vorlen::inline Data
