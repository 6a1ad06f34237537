/*
 * Fills the arena's slots with boxes won, starts their clocks and opens them at a price that falls
 * to zero as the wait runs out. Slots live in the profile, and two fields tell their state:
 * without a config id a slot is free, and with an unlock time of zero its box has not been
 * activated. Award fills a free slot, Activate sets the time, and Open clears both fields so that
 * the slot can be used again.
 */
#include "devserver/rules/LootBoxes.h"

#include "data/SharedData/Config/LootBox.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"

namespace Vorlen::DevServer::LootBoxes {

namespace {

/// The client's copy of the server's clock can be this many seconds off, in either direction.
constexpr uint64_t clockTolerance = 2;

Client::LootBoxSlot* FindSlot(Turn& turn, uint32_t index) {
    return Find(*turn.Profile().mutable_loot_box_slot(), &Client::LootBoxSlot::slot_index, index);
}

Client::LootBoxSlot& FilledSlot(Turn& turn, uint32_t index) {
    Client::LootBoxSlot* slot = FindSlot(turn, index);
    Require(slot && !slot->config_id().empty(), "the slot is empty");
    return *slot;
}

// A box that was never activated has its full wait left. The subtraction stops at zero instead of
// wrapping: with an unlock time of 100, 3 seconds are left at 95 and none from 98 on.
uint64_t SecondsLeft(Turn& turn, const Client::LootBoxSlot& slot) {
    if (slot.unlock_time() == 0) return turn.content.Get<LootBox>(LinkToLootBox(slot.config_id())).secondsToOpen;
    return slot.unlock_time() - std::min(slot.unlock_time(), turn.now + clockTolerance);
}

}  // namespace

void Award(Turn& turn, DropItems& drops) {
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    const PVPRewardConfig::LootBoxesSet* set = nullptr;
    for (const auto& each : pvp.PVPReward.lootBoxSets) {
        // The last set that the rating reaches wins, so the sets must be listed by rising minimum.
        if (turn.Rating().total() >= each.minPVPCurrentRating) set = &each;
    }
    if (!set) return;

    for (int32_t index = 0; index < pvp.lootBoxSlots; ++index) {
        Client::LootBoxSlot* slot = FindSlot(turn, index);
        if (slot && !slot->config_id().empty()) continue;
        if (!slot) slot = turn.Profile().add_loot_box_slot();

        std::vector<double> weights;
        for (const auto& box : set->lootBoxes) weights.push_back(box.weight);
        slot->set_slot_index(index);
        slot->set_config_id(set->lootBoxes[turn.RollWeighted(weights)].lootBox.LinkedObjectId());
        drops.Add()->set_lootbox_config_id(slot->config_id());
        return;
    }
}

Client::ActivateLootBoxResponse Activate(Turn& turn, const Client::ActivateLootBoxRequest& request) {
    Client::LootBoxSlot& slot = FilledSlot(turn, request.slot_index());
    Require(slot.unlock_time() == 0, "the box has been activated");
    for (const Client::LootBoxSlot& other : turn.Profile().loot_box_slot()) {
        // Empty slots and waiting boxes have time zero and pass, as does a box that is ready.
        Require(other.unlock_time() <= turn.now + clockTolerance, "another box is being opened");
    }
    slot.set_unlock_time(turn.now + SecondsLeft(turn, slot));
    Quests::Count(turn, {.type = "ActivateLootBox"});

    Client::ActivateLootBoxResponse answer;
    answer.set_unlock_time(slot.unlock_time());
    return answer;
}

Client::OpenLootBoxResponse Open(Turn& turn, const Client::OpenLootBoxRequest& request) {
    Client::LootBoxSlot& slot = FilledSlot(turn, request.slot_index());
    const GameSettingsPVP& pvp = *turn.Settings().pvp;
    const uint64_t step = std::max(pvp.instantOpenSecondsDenominator, 1u);
    // Each step begun costs the minimum once: with a step of 600, 601 seconds make (601 + 599) /
    // 600 = 2 steps. A finished wait makes none and is free.
    const auto price =
        static_cast<uint32_t>(pvp.instantOpenMinimumCost * ((SecondsLeft(turn, slot) + step - 1) / step));
    Require(price <= request.instant_open_cost(), "the price is higher than the player agreed to");
    Rewards::Pay(turn, {pvp.instantOpenResource, price});

    Client::OpenLootBoxResponse answer;
    Rewards::Grant(turn, LinkToLootBox(slot.config_id()), *answer.mutable_drop_items());
    slot.clear_config_id();
    slot.clear_unlock_time();
    Quests::Count(turn, {.type = "OpenLootBox"});
    return answer;
}

}  // namespace Vorlen::DevServer::LootBoxes
