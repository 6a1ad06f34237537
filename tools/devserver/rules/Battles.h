#pragma once

#include "devserver/rules/Turn.h"

/// The start and the end of every kind of battle. The result is taken on trust.
namespace Vorlen::DevServer::Battles {

/// Takes the place of a battle that was never reported.
Client::StartBattleResponse Start(Turn& turn, const Client::StartBattleRequest& request);
Client::FinishBattleResponse Finish(Turn& turn, const Client::FinishBattleRequest& request);

}  // namespace Vorlen::DevServer::Battles
