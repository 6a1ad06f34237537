#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// Fills a set of `DropRangeInfo` with what each slot of a loot box can give, or empties it when there is no such box.
void ShowPossibleDrops(ElementSet& drops, const LinkToLootBox& link);

}  // namespace Vorlen::UI
