/*
 * Holds a player's rating as four separate numbers, compared and hashed by value.
 */
#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct PvpRating {
    int64_t total = 0;
    int64_t attack = 0;
    int64_t defense = 0;
    int64_t best = 0;

    float GetAttackToDefenseRatio() const;

    bool operator==(const PvpRating&) const = default;
    // Covers the same four members as the comparison, so equal ratings hash alike. The cast keeps
    // the low 32 bits.
    int32_t GetHashCode() const { return static_cast<int32_t>(((total * 31 + attack) * 31 + defense) * 31 + best); }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
