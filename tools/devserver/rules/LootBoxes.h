#pragma once

#include "devserver/rules/Turn.h"

/// The arena's slots, where boxes won on the ladder wait to be opened.
namespace Vorlen::DevServer::LootBoxes {

/// Puts a box that fits the player's rating into the first free slot, if there is one.
void Award(Turn& turn, DropItems& drops);

Client::ActivateLootBoxResponse Activate(Turn& turn, const Client::ActivateLootBoxRequest& request);
Client::OpenLootBoxResponse Open(Turn& turn, const Client::OpenLootBoxRequest& request);

}  // namespace Vorlen::DevServer::LootBoxes
