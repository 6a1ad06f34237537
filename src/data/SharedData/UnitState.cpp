/*
 * Builds, hashes, prints and describes a unit's state.
 */
#include "data/SharedData/UnitState.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Data {

UnitState::UnitState(LinkToUnit linkToUnit, uint32_t level, uint32_t cards)
    : level(level), linkToUnit(std::move(linkToUnit)), cards(cards) {}

// Uses the same two members as operator==, so equal states have equal hashes. A state used as a
// hash key must keep its link and level.
int32_t UnitState::GetHashCode() const {
    return linkToUnit.GetHashCode() * 31 + static_cast<int32_t>(level);
}

std::string UnitState::ToString() const {
    return Format("UnitState for unit '{0}' (lvl: {1})", linkToUnit, level);
}

// Availability is not described, so a state rebuilt from its fields starts with the default and
// needs it set again.
void UnitState::Describe(Fields& fields) {
    fields.Add("level", level);
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("cards", cards);
}

}  // namespace Vorlen::inline Data
