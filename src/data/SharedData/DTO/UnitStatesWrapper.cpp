/*
 * Builds the list of a side's unit states, finds a state by its unit and describes the list to
 * Fields.
 */
#include "data/SharedData/DTO/UnitStatesWrapper.h"

#include <algorithm>

namespace Vorlen::inline Data {

UnitStatesWrapper::UnitStatesWrapper(std::vector<UnitState> states) : states(std::move(states)) {}

UnitStatesWrapper::UnitStatesWrapper(std::vector<UnitState> states, const UnitState& gorlass)
    : states(std::move(states)) {
    // The parameter hides the member of the same name and has been moved from, so the addition
    // goes through AddState, which sees the member. The gorlass thus comes last.
    AddState(gorlass);
}

std::optional<UnitState> UnitStatesWrapper::TryGetState(const LinkToUnit& unit) const {
    // Compares the link alone, not the level. If a unit is listed twice, the first entry wins.
    const auto found = std::ranges::find(states, unit, &UnitState::linkToUnit);
    // The caller gets a copy, so changing it leaves the list as it was.
    return found != states.end() ? std::optional(*found) : std::nullopt;
}

void UnitStatesWrapper::Describe(Fields& fields) {
    fields.Add("states", states);
}

}  // namespace Vorlen::inline Data
