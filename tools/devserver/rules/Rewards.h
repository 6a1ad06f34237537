#pragma once

#include "data/SharedData/Config/DropConfig.h"
#include "devserver/rules/Turn.h"

/// Prices and rewards. Each grant also lists what was given in `drops`, for the client to show.
namespace Vorlen::DevServer::Rewards {

/// Refuses when the player has too little.
void Pay(Turn& turn, const Cost& cost);
void AddExperience(Turn& turn, uint32_t amount);

void GrantResource(Turn& turn, const LinkToResource& resource, uint32_t count, DropItems& drops);
/// The cards go to the tier that the player owns of the unit's family, and unlock the family if there is none. Those
/// of a unit at its highest level turn into dust.
void GrantUnitCards(Turn& turn, const LinkToUnit& unit, uint32_t count, DropItems& drops);
void GrantAbilityCards(Turn& turn, const LinkToCard& card, uint32_t count, DropItems& drops);

/// A loot box that is part of a reward is opened at once. An empty link gives nothing.
void Grant(Turn& turn, const LinkToLootBox& box, DropItems& drops);
void Grant(Turn& turn, const DropConfig& slot, DropItems& drops);
void Grant(Turn& turn, const RewardConfig& reward, DropItems& drops);
/// What the settings give for a victory of that type.
void Grant(Turn& turn, BattleType type, DropItems& drops);

/// The entry of `drops` for a unit's cards, added with none when it is missing.
Client::DropItem& UnitCardsIn(DropItems& drops, const LinkToUnit& unit);

}  // namespace Vorlen::DevServer::Rewards
