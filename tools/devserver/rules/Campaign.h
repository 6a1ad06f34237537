#pragma once

#include "devserver/rules/Turn.h"

/// The player's campaign. Time passes on its map only when a battle ends: then each computer hero takes one step.
namespace Vorlen::DevServer::Campaign {

/// Begins the next campaign when the player has none.
void CatchUp(Turn& turn);

/// Refuses when no battle can be fought for the province.
void StartBattle(Turn& turn, uint64_t provinceId);
void FinishBattle(Turn& turn, uint64_t provinceId, const Client::FinishBattleRequest& report, DropItems& drops);

Client::OpenCampaignBattlesChestResponse OpenChest(Turn& turn);
Client::FinishCampaignResponse Finish(Turn& turn);

}  // namespace Vorlen::DevServer::Campaign
