/*
 * Keeps a row of loot box slots in step with the player's profile and turns their buttons into
 * profile calls. `Init` subscribes to profile changes and runs `Setup`, which makes the slots on
 * first use and refreshes them all. A slot whose time runs out triggers the same refresh, so the
 * others learn that decryption is free again. Starting goes straight to the profile, claiming
 * opens at no cost, and instant opening asks for confirmation first.
 */
#include "ui/Windows/LootBoxes/ArenaLootboxSlots.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/DTO/Drop.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ArenaLootboxSlots);

void ArenaLootboxSlots::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("slotsSet", slotsSet);
}

bool ArenaLootboxSlots::IsOpeningNow(const LootBoxSlotState& state) {
    // A zero time stamp means that decryption has not been started, so such a box does not count.
    return state.linkToLootBox.HasValue() && state.openTimeStamp != 0 &&
           state.openTimeStamp >= Services::ServerAPIClient().ServerTime().Value();
}

void ArenaLootboxSlots::Init() {
    // `OnCreate` already calls `Init`, so a further call must drop the earlier subscription first.
    updates.Cancel();
    updates = Services::ProfileManager().LootBoxes().OnLootBoxStateUpdated.Add(this, &ArenaLootboxSlots::Setup);
    Setup();
}

void ArenaLootboxSlots::Setup() {
    if (lootBoxSlots.empty()) MakeSlots();
    const auto states = Services::ProfileManager().LootBoxes().GetLootBoxSlotsInUse();
    // Worked out over all slots before any is filled, because one running box changes what every
    // waiting box may offer.
    const bool openingInProgress = std::ranges::any_of(states, IsOpeningNow);
    for (uint32_t index = 0; index < lootBoxSlots.size(); ++index) {
        const auto state = std::ranges::find(states, index, &LootBoxSlotState::index);
        // The profile returns only slots in use, so an index it does not mention is shown as
        // empty.
        lootBoxSlots[index]->SetUp(state == states.end() ? LootBoxSlotState::Empty() : *state, openingInProgress);
    }
}

void ArenaLootboxSlots::Clear() {
    // The slots themselves stay in `lootBoxSlots`, so a later `Init` reuses them and does not add
    // their handlers again.
    updates.Cancel();
    for (const auto& slot : lootBoxSlots) {
        if (slot) slot->Clear();
    }
}

void ArenaLootboxSlots::MakeSlots() {
    const int32_t count = Services::ConfigManager().GameSettings()->pvp->lootBoxSlots;
    // A negative count from the config is treated as no slots.
    slotsSet->Init<LootBoxSlot>(std::max(count, 0), [this](LootBoxSlot& slot, int) {
        lootBoxSlots.push_back(&slot);
        slot.OnTimeElapsed.Add(this, &ArenaLootboxSlots::Setup);
        slot.OnStartDecrypt.Add(this, [](const LootBoxSlotState& state) {
            Services::ProfileManager().LootBoxes().ActivateLootBox(state.index);
        });
        slot.OnInstantDecrypt.Add(this, &ArenaLootboxSlots::Buy);
        slot.OnClaim.Add(this, [this](const LootBoxSlotState& state) { Open(state, 0); });
    });
}

void ArenaLootboxSlots::Buy(const LootBoxSlotState& state, const Cost& cost) {
    // State and cost are copied, because the references may be gone when the player answers. The
    // price passed on is the one shown in the confirmation, even if time has passed since.
    Services::CommonUI().ShowBuyConfirmWindow(cost).Done(this, [=, this](bool confirmed) {
        if (confirmed) Open(state, cost.value);
    });
}

void ArenaLootboxSlots::Open(const LootBoxSlotState& state, uint32_t instantOpenCost) {
    // The link is copied for the same reason: by the time the drops arrive, the slot may hold a
    // different state.
    const auto show = [link = state.linkToLootBox](const std::vector<Drop>& drops) {
        Services::CommonUI().ShowOpenLootBoxWindow(drops, link);
    };
    Services::ProfileManager().LootBoxes().OpenLootBox(state.index, instantOpenCost).Done(this, show);
}

}  // namespace Vorlen::UI
