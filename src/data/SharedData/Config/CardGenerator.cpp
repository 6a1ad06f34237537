/*
 * Passes the settings of a battle's card income to Fields: the queue of resources, the period, the
 * two random switches and the pool of abilities, whose rows have their own Describe.
 */
#include "data/SharedData/Config/CardGenerator.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(CardGenerator);

void CardGenerator::AbilityDrop::Describe(Fields& fields) {
    fields.Add("linkToAbility", linkToAbility);
    fields.Add("requiredRating", requiredRating);
}

void CardGenerator::Describe(Fields& fields) {
    fields.Add("resourcesQueue", resourcesQueue);
    fields.Add("cardGenerationPeriodTicks", cardGenerationPeriodTicks);
    fields.Add("randomResourceDrop", randomResourceDrop);
    fields.Add("randomAbilityDrop", randomAbilityDrop);
    fields.Add("abilitiesPool", abilitiesPool);
}

}  // namespace Vorlen::inline Data
