/*
 * Wraps a plain list of unit states that can be grown, read whole or searched by unit. Nothing
 * here stops the same unit from being added twice.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The units of one side of a battle.
struct UnitStatesWrapper {
    std::vector<UnitState> states;

    // Has to be spelled out, since the constructors below suppress the implicit one.
    UnitStatesWrapper() = default;
    explicit UnitStatesWrapper(std::vector<UnitState> states);
    UnitStatesWrapper(std::vector<UnitState> states, const UnitState& gorlass);

    void AddState(const UnitState& state) { states.push_back(state); }
    // Refers to the member itself: a later AddState may reallocate it and invalidate iterators and
    // references to its elements.
    const std::vector<UnitState>& GetStates() const { return states; }
    std::optional<UnitState> TryGetState(const LinkToUnit& unit) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
