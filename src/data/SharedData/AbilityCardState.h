#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// An ability card that a player owns.
struct AbilityCardState {
    uint32_t level = 0;
    uint32_t count = 0;
    LinkToCard linkToCard;

    AbilityCardState() = default;
    AbilityCardState(LinkToCard linkToCard, uint32_t count, uint32_t level);

    /// Unlike a link's own test, this takes a placeholder id for a value.
    bool HasValue() const { return !linkToCard.LinkedObjectId().empty(); }

    bool operator==(const AbilityCardState&) const = default;
    int32_t GetHashCode() const;
    std::string ToString() const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
