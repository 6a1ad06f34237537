#pragma once

#include "devserver/rules/Turn.h"

/// The headquarters' storage, which fills with cards of the player's units.
namespace Vorlen::DevServer::Duplicates {

/// Gives a new player the starting stock.
void Found(Turn& turn);
/// Adds what the periods since the last call have made.
void CatchUp(Turn& turn);

Client::ClaimDuplicatesResponse Claim(Turn& turn);
Client::ExtendDuplicatesStorageResponse Extend(Turn& turn);

}  // namespace Vorlen::DevServer::Duplicates
