/*
 * Passes the settings for producing duplicate units to Fields. The nested types each have their
 * own Describe, so the lists of candidates, storages, extensions and initial units go in as single
 * fields. Sprite is only declared in the header, so its definition is included here for the
 * storage's icon.
 */
#include "data/SharedData/Config/DuplicateProductionConfig.h"

#include "engine/render/Sprite.h"

namespace Vorlen::inline Data {

// Each candidate carries two weights, and the field names tell which one is for units selected for
// defence.
void DuplicateProductionConfig::IterationContent::Describe(Fields& fields) {
    fields.Add("weightDefault", weightDefault);
    fields.Add("weightIfSelectedForDefense", weightIfSelectedForDefense);
    fields.Add("linkToUnit", linkToUnit);
}

void DuplicateProductionConfig::StorageConfig::Describe(Fields& fields) {
    fields.Add("ratingMin", ratingMin);
    fields.Add("ratingMax", ratingMax);
    fields.Add("dropIterationSizeMin", dropIterationSizeMin);
    fields.Add("dropIterationSizeMax", dropIterationSizeMax);
    fields.Add("storageCapacity", storageCapacity);
    fields.Add("storageView", storageView);
    fields.Add("trophyRoadIcon", trophyRoadIcon);
}

void DuplicateProductionConfig::CapacityExtend::Describe(Fields& fields) {
    fields.Add("cost", cost);
    fields.Add("value", value);
}

void DuplicateProductionConfig::InitialValue::Describe(Fields& fields) {
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("count", count);
}

void DuplicateProductionConfig::Describe(Fields& fields) {
    fields.Add("iterationContents", iterationContents);
    // The three counts are numbers of iterations, not of units; the size of an iteration comes
    // from the storage's own range.
    fields.Add("dropIterationsCountForPeriodOfTime", dropIterationsCountForPeriodOfTime);
    fields.Add("dropIterationsCountForDefeatInDefense", dropIterationsCountForDefeatInDefense);
    fields.Add("dropIterationsCountForVictoryInDefense", dropIterationsCountForVictoryInDefense);
    // The name is singular, but the field is a list with an entry for each range of ratings.
    fields.Add("storageConfig", storageConfig);
    fields.Add("generationPeriodOfTime", generationPeriodOfTime);
    fields.Add("capacityExtends", capacityExtends);
    fields.Add("initialValues", initialValues);
}

}  // namespace Vorlen::inline Data
