/*
 * Holds the numbers that steer an automatic player, with defaults in the declarations so that a
 * record which sets only some fields still has values for the rest. Unit groups are named by
 * links, and those have no defaults here. Apart from the spawn cooldown lookup this is plain data.
 * Durations are counted in ticks, not seconds.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The tuning of the decision maker that plays a side.
struct BattleDecisionMakerConfig {
    // None comes first, so a value-initialised behaviour is None.
    VORLEN_NESTED_ENUM(BehaviourType, int32_t, None, Rush, Survive, Prepare, Support, SaveUp);
    /// Whether a battle offers the player autoplay.
    VORLEN_NESTED_ENUM(Status, int32_t, Enabled, Disabled, Unavailable);

    struct RangeUnitGroup {
        LinkToUnitGroup unitGroupLink;
        int32_t range = 0;

        void Describe(Fields& fields);
    };

    // One row of the cooldown table. Rows are found by behaviour, so their order matters only when
    // a behaviour is listed twice.
    struct BehaviourSpawnCooldown {
        BehaviourType behaviour{};
        int32_t spawnCooldockTicks = 0;

        void Describe(Fields& fields);
    };

    std::vector<RangeUnitGroup> rangeUnitGroups;
    std::vector<BehaviourSpawnCooldown> behaviourSpawnCooldowns;
    int32_t unitUnderAttackMemoryTicks = 10;
    int32_t spawnAreaAllyValue = 1;
    int32_t spawnAreaEnemyValue = 1;
    LinkToUnitGroup groupCannonFodder;
    LinkToUnitGroup groupSpecialists;
    int32_t behaviourChangeCooldownTicks = 30;
    int32_t rushConditionTicksLeft = 0;
    // A percentage, as the default of 50 shows, and not a fraction from 0 to 1. It and
    // supportUnitSpawnRangeMultiplier are the only float settings in this record.
    float surviveConditionGorlassHpPercentLessThan = 50;
    int32_t saveupConditionEnergyLessThan = 300;
    LinkToUnitGroup unitsImpactingBehaviour;
    int32_t additionalUnitLimit = 24;
    int32_t requiredCannonFodderUnits = 16;
    int32_t specialistSpawnPreFodderResourceCheck = 400;
    int32_t specialistSpawnResourceCheck = 0;
    int32_t specialistUnitCountCheck = 5;
    int32_t supportSpecialistUnitCountCheck = 3;
    int32_t supportTotalAlliesCheck = 10;
    int32_t deployAreaValueWidth = 50;
    int32_t deployAreaValueHeight = 9;
    int32_t spawnAttempts = 5;
    int32_t spawnPrepareUnitsRequirement = 10;
    // A factor and not a distance: at 1.5 a range of 10 becomes 15.
    float supportUnitSpawnRangeMultiplier = 1.5f;
    // A link rather than a nested record, so several configs can share one set of ability
    // settings.
    LinkToDecisionMakerAbilitiesConfig decisionMakerAbilitiesConfig;

    /// In ticks. A behaviour that is not listed is logged and has 15.
    int32_t GetSpawnCooldown(BehaviourType behaviour) const;

    void Describe(Fields& fields);
};

/// How the decision maker plays ability cards.
struct DecisionMakerAbilitiesConfig {
    // Separate from the spawn cooldowns, which are looked up per behaviour in the other record.
    int32_t abilitiesUseCooldownTicks = 50;
    int32_t fieldCheckStepX = 5;
    int32_t fieldCheckStepZ = 10;
    int32_t cardsToCheckMaxAmount = 3;
    int32_t fieldCheckOffsetAttack = 25;
    int32_t abilityUseRequiredValueAttack = 10;
    int32_t nonAttackingAlliesValue = 1;
    int32_t fieldCheckOffsetDefense = 25;
    int32_t minAlliesForDefenseAbility = 5;
    int32_t abilityUseRequiredValueDefense = 10;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
