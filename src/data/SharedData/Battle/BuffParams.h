#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(BuffEffect, int32_t, Damage, ArmorPenetration, Armor, TicksToMove2Cells);
VORLEN_ENUM(BuffOperation, int32_t, Absolute, Percentage);

/// A change to a unit's four buffable stats: amounts to add, or factors in thousandths.
struct BuffParams {
    static constexpr int32_t PercentagePrecision = 1000;

    int32_t damagePerShot = 0;
    int32_t moveTicksPer2Cells = 0;
    int32_t armorPenetration = 0;
    int32_t armor = 0;
    int32_t startTick = 0;
    int32_t duration = 0;  ///< In ticks.
    BuffOperation buffOperation{};
    bool overwriteExistingBuff = false;

    /// The absolute and the percentage buff that change nothing.
    static BuffParams zero() { return {}; }
    static BuffParams one();

    static int32_t CalculateBuff(int32_t baseValue, int32_t absolute, int32_t percentage) {
        return percentage * (baseValue + absolute) / PercentagePrecision;
    }

    /// These combine the four stats and leave the other fields at their defaults.
    BuffParams operator+(const BuffParams& other) const;
    BuffParams operator-(const BuffParams& other) const;
    BuffParams operator*(const BuffParams& other) const;

    /// Ignores when the buffs began and whether they overwrite.
    bool IsTheSameFor(const BuffParams& other) const;
    std::string ToString() const;

    void Describe(Fields& fields);
};

/// A buff of one stat, as content gives it.
struct BuffWrapper {
    BuffEffect targetStat{};
    BuffOperation buffOperator{};
    int32_t absoluteValue = 0;
    int32_t percentageValue = 0;  ///< In thousandths.
    int32_t duration = 0;         ///< In ticks.
    bool overwriteExistingBuff = false;

    int32_t GetValue() const;
    /// The value at a fraction of the way from no change to the whole buff.
    int32_t GetPartialValue(float fraction) const;
    BuffParams GetBuff() const;
    BuffParams GetPartialBuff(float fraction) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data

template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::BuffParams> = true;
template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::BuffWrapper> = true;
