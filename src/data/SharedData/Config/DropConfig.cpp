/*
 * Passes reward tables to Fields, one list for each kind of reward. The kinds differ in their link
 * and share the names of the quantity range and the weight. There is no asset of this type here: a
 * DropConfig is part of another record, such as a week's rewards in DailyRewardsConfig.
 */
#include "data/SharedData/Config/DropConfig.h"

namespace Vorlen::inline Data {

void DropConfig::Resource::Describe(Fields& fields) {
    fields.Add("linkToResource", linkToResource);
    fields.Add("quantityMin", quantityMin);
    fields.Add("quantityMax", quantityMax);
    fields.Add("rollWeight", rollWeight);
}

void DropConfig::Unit::Describe(Fields& fields) {
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("quantityMin", quantityMin);
    fields.Add("quantityMax", quantityMax);
    fields.Add("rollWeight", rollWeight);
}

void DropConfig::Card::Describe(Fields& fields) {
    fields.Add("linkToCard", linkToCard);
    fields.Add("quantityMin", quantityMin);
    fields.Add("quantityMax", quantityMax);
    fields.Add("rollWeight", rollWeight);
}

void DropConfig::LootBox::Describe(Fields& fields) {
    fields.Add("linkToLootBox", linkToLootBox);
    fields.Add("quantityMin", quantityMin);
    fields.Add("quantityMax", quantityMax);
    fields.Add("rollWeight", rollWeight);
}

void DropConfig::Describe(Fields& fields) {
    fields.Add("resources", resources);
    fields.Add("unitCards", unitCards);
    fields.Add("abilityCards", abilityCards);
    fields.Add("lootBoxes", lootBoxes);
    // Applies to the whole config, unlike rollWeight, which belongs to a single entry.
    fields.Add("rollOnlyOne", rollOnlyOne);
}

}  // namespace Vorlen::inline Data
