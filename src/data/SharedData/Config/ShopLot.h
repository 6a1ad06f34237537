/*
 * Holds what a shop offer shows, costs and gives, and builds its text keys from the id of its
 * link.
 */
#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/RewardConfig.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// One offer of the shop.
struct ShopLot {
    std::shared_ptr<const Sprite> icon;
    std::shared_ptr<const Sprite> underlay;
    std::string specialRibbonTextKey;
    bool showSpecialRibbon = false;
    bool showInfoButton = false;
    Cost cost;
    RewardConfig reward;

    // The id "pack" gives "#pack_name". The key does not say what kind of thing it names, so a
    // unit with that id has the same one.
    static std::string GetKeyName(const LinkToShopLot& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyDesc(const LinkToShopLot& link) { return "#" + link.LinkedObjectId() + "_desc"; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
