/*
 * Turns a loot box's slots into rows; an empty link is not looked up but treated like one that
 * finds nothing, and both clear the set, so rows from an earlier call don't remain.
 */
#include "ui/Windows/Quests/PossibleDrops.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Windows/Rewards/DropRangeInfo.h"

namespace Vorlen::UI {

void ShowPossibleDrops(ElementSet& drops, const LinkToLootBox& link) {
    const auto lootBox = link.HasValue() ? Services::BundlesManager().GetByLink<LootBox>(link) : nullptr;
    if (!lootBox) return drops.Clear();
    drops.InitFrom<DropRangeInfo>(lootBox->slots,
                                  [](DropRangeInfo& info, const auto& slot) { info.SetUp(slot, true); });
}

}  // namespace Vorlen::UI
