/*
 * Hands each member of a shop section to Fields under a text key; a member without its own Add
 * line here stays unknown to Fields.
 */
#include "data/SharedData/DTO/ShopSection.h"

#include "engine/render/Sprite.h"

namespace Vorlen::inline Data {

void ShopSection::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("lots", lots);
    fields.Add("icon", icon);
    fields.Add("nameKey", nameKey);
    fields.Add("lootBoxForVisualDrop", lootBoxForVisualDrop);
    fields.Add("comingSoon", comingSoon);
}

}  // namespace Vorlen::inline Data
