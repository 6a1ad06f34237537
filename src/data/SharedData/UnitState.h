/*
 * Defines the record of one owned unit and the family grouping built from such records. Link and
 * level make up a state's identity; cards and availability can change without affecting equality
 * or the hash.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(UnitAvailability, int32_t, Available, LockedByTierLevel, LockedByFamily);
VORLEN_ENUM(UnitFamilyAvailability, int32_t, Available, Locked);

/// A unit that a player owns.
class UnitState {
public:
    uint32_t level = 0;
    LinkToUnit linkToUnit;
    uint32_t cards = 0;

    UnitState() = default;
    // Leaves availability at its default; SetAvailability has to follow where another value is
    // wanted.
    UnitState(LinkToUnit linkToUnit, uint32_t level, uint32_t cards);

    UnitAvailability Availability() const { return availability; }
    void SetAvailability(UnitAvailability value) { availability = value; }
    // Goes by the link alone, so a state with a level but no link still counts as empty.
    bool HasValue() const { return linkToUnit.HasValue(); }

    /// Cards and availability take no part.
    bool operator==(const UnitState& other) const { return level == other.level && linkToUnit == other.linkToUnit; }
    int32_t GetHashCode() const;
    std::string ToString() const;

    void Describe(Fields& fields);

private:
    UnitAvailability availability{};
};

/// One family as the units screen shows it.
struct UnitFamilyAssembly {
    bool familyUnlocked = false;
    bool isGorlassFamily = false;
    LinkToUnitFamily family;
    UnitFamilyAvailability availability{};
    // Copies of the states, so a change made here does not reach the list they were taken from.
    std::vector<UnitState> units;
};

}  // namespace Vorlen::inline Data
