/*
 * Holds a fixed reward as three lists of linked things with quantities, plus a single loot box
 * link.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Fixed rewards.
struct RewardConfig {
    VORLEN_NESTED_ENUM(RewardType, int32_t, Resource, Unit, Card);

    // Inside RewardConfig this name hides the currency type Data::Resource, as Unit below hides
    // Data::Unit.
    struct Resource {
        LinkToResource linkToResource;
        int32_t quantity = 0;

        void Describe(Fields& fields);
    };

    struct Unit {
        LinkToUnit linkToUnit;
        int32_t quantity = 0;

        void Describe(Fields& fields);
    };

    struct Card {
        LinkToCard linkToCard;
        int32_t quantity = 0;

        void Describe(Fields& fields);
    };

    // IsEmpty looks at the list sizes alone, so an entry with quantity 0 still counts as a reward.
    std::vector<Resource> resources;
    std::vector<Unit> unitCards;
    std::vector<Card> abilityCards;
    LinkToLootBox lootBox;

    /// The loot box does not count.
    bool IsEmpty() const { return resources.empty() && unitCards.empty() && abilityCards.empty(); }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
