/*
 * Groups possible rewards by kind, each kind in a list of its own, with one switch for the whole
 * roll.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Rewards to roll: each entry has a range of quantities and a weight.
struct DropConfig {
    struct Resource {
        // Links to a group, as units and cards do below, so one entry can stand for several items;
        // a loot box is linked directly.
        LinkToResourceGroup linkToResource;
        int32_t quantityMin = 0;
        int32_t quantityMax = 0;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    struct Unit {
        LinkToUnitGroup linkToUnit;
        int32_t quantityMin = 0;
        int32_t quantityMax = 0;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    // Inside DropConfig this name hides the ability card's type, Data::Card, which is a different
    // struct.
    struct Card {
        LinkToCardGroup linkToCard;
        int32_t quantityMin = 0;
        int32_t quantityMax = 0;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    struct LootBox {
        LinkToLootBox linkToLootBox;
        int32_t quantityMin = 0;
        int32_t quantityMax = 0;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    std::vector<Resource> resources;
    std::vector<Unit> unitCards;
    std::vector<Card> abilityCards;
    std::vector<LootBox> lootBoxes;
    bool rollOnlyOne = false;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
