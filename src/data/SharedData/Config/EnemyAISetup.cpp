/*
 * Passes an enemy's battle setup to Fields: how it decides, its source of cards, its unit slots,
 * the units it may field and its gorlass.
 */
#include "data/SharedData/Config/EnemyAISetup.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(EnemyAISetup);

void EnemyAISetup::WeightedUnit::Describe(Fields& fields) {
    fields.Add("unit", unit);
    fields.Add("rollWeight", rollWeight);
}

void EnemyAISetup::Describe(Fields& fields) {
    fields.Add("battleDecisionMakerConfig", battleDecisionMakerConfig);
    fields.Add("cardGenerator", cardGenerator);
    fields.Add("unitSlotsAmount", unitSlotsAmount);
    // Each row pairs a unit with its rollWeight, so the weights sit beside the units and can't get
    // out of step.
    fields.Add("possibleUnits", possibleUnits);
    fields.Add("gorlass", gorlass);
}

}  // namespace Vorlen::inline Data
