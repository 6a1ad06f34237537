#pragma once

#include "core/Interfaces/IProfileLootBoxes.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IMobileNotifications;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Mirrors the loot box slots, and has the device tell the player when a box is ready.
class ProfileLootBoxes final : public Component, public IProfileLootBoxes {
public:
    void Init(IServerProfileAPI& server, IMobileNotifications& notifications);
    void ClearSlots() { lootBoxSlots.clear(); }

    std::vector<LootBoxSlotState> GetLootBoxSlotsInUse() const override;
    IPromise<uint64_t> ActivateLootBox(uint32_t slotIndex) override;
    IPromise<std::vector<Drop>> OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) override;

private:
    void UpdateLootBoxSlot(const LootBoxSlotState& state);
    void SetNotification();

    IServerProfileAPI* serverAPI = nullptr;
    IMobileNotifications* mobileNotifications = nullptr;
    std::vector<LootBoxSlotState> lootBoxSlots;
};

}  // namespace Vorlen::Meta
