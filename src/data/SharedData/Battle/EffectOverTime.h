#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

VORLEN_ENUM(EffectOverTimeType, int32_t, Heal, ReceiveDamage, ReceiveDamageIgnoringArmor, IgnoreIncomingDamage,
            IgnoreArmorWhileDealingDamage, ImmuneToAggro, IgnoreAOEDamage, IgnoreStrayHitDamage, IgnoreAbilityDamage,
            IgnoreDirectDamage, IgnoreEffectDamage, OverrideMoveTicksPer2Cells, VisualOnly,
            IncreaseDamageTowardSpecificTargets, OverrideMaxAtttackRange, FriendlyFire, TargetPriority, VisibilityMask);

/// Something that acts on a unit for a while. Its times are in ticks.
struct EffectOverTime {
    EffectOverTimeType type{};
    int32_t value = 0;
    int32_t interval = 0;
    int32_t duration = 0;
    int32_t startDelay = 0;
    bool overwriteExistingEffect = false;
    LinkToUnitGroup unitGroupFilter;

    /// Ignores whether the effects overwrite.
    bool ValueEquals(const EffectOverTime& other) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data

template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::EffectOverTime> = true;
