/*
 * Keeps a local list of loot box slots in step with the server and passes changes on to listeners
 * and the device's notifications. Slot data enters through the server's update event, which
 * rewrites the list, raises an event and then looks for a box to announce. Activating and opening
 * only send requests and report the outcome; neither edits the list.
 */
#include "meta/ProfileManager/ProfileLootBoxes.h"

#include "core/Interfaces/IMobileNotifications.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

void ProfileLootBoxes::Init(IServerProfileAPI& server, IMobileNotifications& notifications) {
    serverAPI = &server;
    mobileNotifications = &notifications;
    server.OnLootBoxSlotUpdate.Add(this, &ProfileLootBoxes::UpdateLootBoxSlot);
}

void ProfileLootBoxes::UpdateLootBoxSlot(const LootBoxSlotState& state) {
    // Matching on index keeps one record per slot however often the server sends it.
    ReplaceOrAppend(lootBoxSlots, state, &LootBoxSlotState::index);
    OnLootBoxStateUpdated.Raise(state);
    SetNotification();
}

// Reads the list, so it must run after the update is stored. Slots already due are skipped: at
// server time 1000, with slots opening at 900 and 1500, the notification is set for 1500.
void ProfileLootBoxes::SetNotification() {
    for (const LootBoxSlotState& slot : GetLootBoxSlotsInUse()) {
        if (slot.openTimeStamp > serverAPI->ServerTime().Value()) {
            mobileNotifications->Set(MobileNotificationType::LootboxReadyToClaim, slot.openTimeStamp);
            return;
        }
    }
}

std::vector<LootBoxSlotState> ProfileLootBoxes::GetLootBoxSlotsInUse() const {
    return Where(lootBoxSlots, [](const LootBoxSlotState& slot) { return slot.linkToLootBox.HasValue(); });
}

IPromise<uint64_t> ProfileLootBoxes::ActivateLootBox(uint32_t slotIndex) {
    return serverAPI->ActivateLootbox(slotIndex)
        .Done(this, [slotIndex] { Log::Info("Lootbox in slot {0} activated ", slotIndex); })
        .Fail(this, [slotIndex](const Failure& failure) {
            Log::Error("Error while activating lootbox in slot {0}: {1}", slotIndex, failure.Message());
        });
}

IPromise<std::vector<Drop>> ProfileLootBoxes::OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) {
    // The slot is empty by the time the answer comes.
    const auto* slot = FindBy(lootBoxSlots, slotIndex, &LootBoxSlotState::index);
    // Copied by value, since the pointer leads into a vector that updates may overwrite or regrow.
    // An unknown slot gives an empty link, and then no OnLootBoxOpened is raised.
    const LinkToLootBox box = slot ? slot->linkToLootBox : LinkToLootBox();
    const auto announce = [=, this] {
        if (box.HasValue()) OnLootBoxOpened.Raise(box, instantOpenCost);
        Log::Info("drop from lootbox slot {0} added successfully", slotIndex);
    };
    return serverAPI->OpenLootBox(slotIndex, instantOpenCost).Done(this, announce).Fail(this, [slotIndex] {
        Log::Info("Error adding drop from lootbox slot {0}", slotIndex);
    });
}

}  // namespace Vorlen::Meta
