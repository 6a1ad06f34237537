/*
 * Hands the parts of a reward to Fields under fixed keys: the reward adds its three lists and the
 * loot box, and each kind of list entry has a Describe for its link and quantity.
 */
#include "data/SharedData/Config/RewardConfig.h"

namespace Vorlen::inline Data {

void RewardConfig::Resource::Describe(Fields& fields) {
    fields.Add("linkToResource", linkToResource);
    fields.Add("quantity", quantity);
}

void RewardConfig::Unit::Describe(Fields& fields) {
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("quantity", quantity);
}

void RewardConfig::Card::Describe(Fields& fields) {
    fields.Add("linkToCard", linkToCard);
    fields.Add("quantity", quantity);
}

void RewardConfig::Describe(Fields& fields) {
    fields.Add("resources", resources);
    fields.Add("unitCards", unitCards);
    fields.Add("abilityCards", abilityCards);
    fields.Add("lootBox", lootBox);
}

}  // namespace Vorlen::inline Data
