#pragma once

#include "devserver/rules/Turn.h"

/// The player's buildings. Where they may stand, and the building points, are the client's to check.
namespace Vorlen::DevServer::Fort {

/// Gives a new player the starting fort.
void Found(Turn& turn);
uint32_t HeadquartersLevel(Turn& turn);
/// The sum over the placed buildings.
uint32_t Power(Turn& turn, const std::vector<FortBuildingData>& buildings);

Client::BuyBuildingResponse Buy(Turn& turn, const Client::BuyBuildingRequest& request);
Client::PlaceBuildingResponse Place(Turn& turn, const Client::PlaceBuildingRequest& request);
Client::StashBuildingResponse Stash(Turn& turn, const Client::StashBuildingRequest& request);
Client::UpBuildingLevelResponse LevelUp(Turn& turn, const Client::UpBuildingLevelRequest& request);

}  // namespace Vorlen::DevServer::Fort
