/*
 * Hands a loot box's slots, pictures and opening time to Fields, each under the name of its
 * member.
 */
#include "data/SharedData/Config/LootBox.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(LootBox);

void LootBox::Describe(Fields& fields) {
    fields.Add("slots", slots);
    fields.Add("icon", icon);
    fields.Add("lootBoxClosedImage", lootBoxClosedImage);
    fields.Add("lootBoxOpenedImage", lootBoxOpenedImage);
    fields.Add("secondsToOpen", secondsToOpen);
}

}  // namespace Vorlen::inline Data
