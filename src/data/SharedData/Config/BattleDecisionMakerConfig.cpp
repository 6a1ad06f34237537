/*
 * Looks up how long a behaviour waits between spawns, and lists the fields of the two tuning
 * records by name for a Fields object. The lookup reads behaviourSpawnCooldowns, which starts out
 * empty, so a record without rows gives the fallback and an error line for any behaviour asked
 * about. The ability settings form a record of their own that the main one only links to, which is
 * why each has its own Describe.
 */
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(BattleDecisionMakerConfig);
VORLEN_ASSET(DecisionMakerAbilitiesConfig);

int32_t BattleDecisionMakerConfig::GetSpawnCooldown(BehaviourType behaviour) const {
    // The scan stops at the first row for the behaviour, so a second row for it has no effect:
    // with Rush listed as 8 and then as 20, the result is 8. The value is returned as it stands,
    // including 0.
    const auto found = std::ranges::find(behaviourSpawnCooldowns, behaviour, &BehaviourSpawnCooldown::behaviour);
    if (found != behaviourSpawnCooldowns.end()) return found->spawnCooldockTicks;
    // Logged on each call that finds no row, so a caller that asks every tick repeats the line
    // every tick. None gets no special treatment and needs a row like the others.
    Log::Error("Can't find spawn cooldown ticks for behaviour {0}", behaviour);
    return 15;
}

void BattleDecisionMakerConfig::RangeUnitGroup::Describe(Fields& fields) {
    fields.Add("unitGroupLink", unitGroupLink);
    fields.Add("range", range);
}

void BattleDecisionMakerConfig::BehaviourSpawnCooldown::Describe(Fields& fields) {
    fields.Add("behaviour", behaviour);
    // The field name carries the same spelling as the member. Data that is matched by name has to
    // use that spelling too, so the two should change together or not at all.
    fields.Add("spawnCooldockTicks", spawnCooldockTicks);
}

// Each string repeats its member's name. A member that is added to the struct but not here stays
// unknown to the Fields object and keeps the default from its declaration.
void BattleDecisionMakerConfig::Describe(Fields& fields) {
    fields.Add("rangeUnitGroups", rangeUnitGroups);
    fields.Add("behaviourSpawnCooldowns", behaviourSpawnCooldowns);
    fields.Add("unitUnderAttackMemoryTicks", unitUnderAttackMemoryTicks);
    fields.Add("spawnAreaAllyValue", spawnAreaAllyValue);
    fields.Add("spawnAreaEnemyValue", spawnAreaEnemyValue);
    fields.Add("groupCannonFodder", groupCannonFodder);
    fields.Add("groupSpecialists", groupSpecialists);
    fields.Add("behaviourChangeCooldownTicks", behaviourChangeCooldownTicks);
    fields.Add("rushConditionTicksLeft", rushConditionTicksLeft);
    fields.Add("surviveConditionGorlassHpPercentLessThan", surviveConditionGorlassHpPercentLessThan);
    fields.Add("saveupConditionEnergyLessThan", saveupConditionEnergyLessThan);
    fields.Add("unitsImpactingBehaviour", unitsImpactingBehaviour);
    fields.Add("additionalUnitLimit", additionalUnitLimit);
    fields.Add("requiredCannonFodderUnits", requiredCannonFodderUnits);
    fields.Add("specialistSpawnPreFodderResourceCheck", specialistSpawnPreFodderResourceCheck);
    fields.Add("specialistSpawnResourceCheck", specialistSpawnResourceCheck);
    fields.Add("specialistUnitCountCheck", specialistUnitCountCheck);
    fields.Add("supportSpecialistUnitCountCheck", supportSpecialistUnitCountCheck);
    fields.Add("supportTotalAlliesCheck", supportTotalAlliesCheck);
    fields.Add("deployAreaValueWidth", deployAreaValueWidth);
    fields.Add("deployAreaValueHeight", deployAreaValueHeight);
    fields.Add("spawnAttempts", spawnAttempts);
    fields.Add("spawnPrepareUnitsRequirement", spawnPrepareUnitsRequirement);
    fields.Add("supportUnitSpawnRangeMultiplier", supportUnitSpawnRangeMultiplier);
    // Adds the link and not the linked settings, whose fields are listed by the function below.
    fields.Add("decisionMakerAbilitiesConfig", decisionMakerAbilitiesConfig);
}

void DecisionMakerAbilitiesConfig::Describe(Fields& fields) {
    fields.Add("abilitiesUseCooldownTicks", abilitiesUseCooldownTicks);
    fields.Add("fieldCheckStepX", fieldCheckStepX);
    fields.Add("fieldCheckStepZ", fieldCheckStepZ);
    fields.Add("cardsToCheckMaxAmount", cardsToCheckMaxAmount);
    fields.Add("fieldCheckOffsetAttack", fieldCheckOffsetAttack);
    fields.Add("abilityUseRequiredValueAttack", abilityUseRequiredValueAttack);
    fields.Add("nonAttackingAlliesValue", nonAttackingAlliesValue);
    fields.Add("fieldCheckOffsetDefense", fieldCheckOffsetDefense);
    fields.Add("minAlliesForDefenseAbility", minAlliesForDefenseAbility);
    fields.Add("abilityUseRequiredValueDefense", abilityUseRequiredValueDefense);
}

}  // namespace Vorlen::inline Data
