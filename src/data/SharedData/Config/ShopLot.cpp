/*
 * Hands each field of a shop offer to Fields under a fixed key; the header only declares Sprite,
 * so its full definition is included here.
 */
#include "data/SharedData/Config/ShopLot.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(ShopLot);

void ShopLot::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("underlay", underlay);
    fields.Add("specialRibbonTextKey", specialRibbonTextKey);
    fields.Add("showSpecialRibbon", showSpecialRibbon);
    fields.Add("showInfoButton", showInfoButton);
    fields.Add("cost", cost);
    fields.Add("reward", reward);
}

}  // namespace Vorlen::inline Data
