#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The slots in which loot boxes wait to be opened.
class IProfileLootBoxes {
public:
    /// The box, and what was paid to open it at once.
    Event<LinkToLootBox, uint32_t> OnLootBoxOpened;
    Event<LootBoxSlotState> OnLootBoxStateUpdated;

    virtual ~IProfileLootBoxes() = default;

    virtual std::vector<LootBoxSlotState> GetLootBoxSlotsInUse() const = 0;
    /// Starts the box's timer, and yields the server time at which it ends.
    virtual IPromise<uint64_t> ActivateLootBox(uint32_t slotIndex) = 0;
    virtual IPromise<std::vector<Drop>> OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) = 0;
};

}  // namespace Vorlen::inline Core
