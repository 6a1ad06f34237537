/*
 * Holds a loot box's drop slots, its pictures and the seconds it takes to open, and builds its
 * text keys.
 */
#pragma once

#include "data/SharedData/Config/DropConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

struct LootBox {
    std::vector<DropConfig> slots;
    std::shared_ptr<const Sprite> icon;
    std::shared_ptr<const Sprite> lootBoxClosedImage;
    std::shared_ptr<const Sprite> lootBoxOpenedImage;
    uint32_t secondsToOpen = 0;

    // Needs only the link, not the loaded box: the id "gold" gives "#gold_name", and GetKeyInfo
    // gives "#gold_info".
    static std::string GetKeyName(const LinkToLootBox& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyInfo(const LinkToLootBox& link) { return "#" + link.LinkedObjectId() + "_info"; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
