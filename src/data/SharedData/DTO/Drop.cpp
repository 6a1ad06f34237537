/*
 * Registers the fields of a single reward and of the store that collects such rewards.
 */
#include "data/SharedData/DTO/Drop.h"

namespace Vorlen::inline Data {

void Drop::Describe(Fields& fields) {
    fields.Add("isNewDrop", isNewDrop);
    fields.Add("linkToResource", linkToResource);
    // IsUnitCard goes by this link and IsAbility by linkToCard, so a unit's card belongs here and
    // not under linkToCard.
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("linkToCard", linkToCard);
    fields.Add("linkToLootbox", linkToLootbox);
    fields.Add("quantity", quantity);
}

void DuplicatesProductionData::Describe(Fields& fields) {
    fields.Add("contens", contens);
    fields.Add("nextDropTime", nextDropTime);
    fields.Add("storageCapacity", storageCapacity);
    fields.Add("extendsBought", extendsBought);
    fields.Add("dropForPeriodOfTime", dropForPeriodOfTime);
    fields.Add("dropForDefeatInDefense", dropForDefeatInDefense);
    fields.Add("dropForVictoryInDefense", dropForVictoryInDefense);
}

}  // namespace Vorlen::inline Data
