/*
 * Holds one section of the shop as plain data: its kind, its lots and what is shown for it.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
// The shared_ptr below needs just the name, so includers are spared the Sprite header.
class Sprite;
}

namespace Vorlen::inline Data {

VORLEN_ENUM(ShopSectionType, int32_t, HardCurreny, SoftCurrency, Lootboxes, SpecialOffers, InAppPurchases);

struct ShopSection {
    ShopSectionType type{};
    std::vector<LinkToShopLot> lots;
    // Null until set; copies of a section share one sprite.
    std::shared_ptr<const Sprite> icon;
    std::string nameKey;
    LinkToLootBox lootBoxForVisualDrop;
    bool comingSoon = false;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
