#pragma once

#include "devserver/rules/Turn.h"

/// One reward for each day that the player comes, and more for the count of such days.
namespace Vorlen::DevServer::DailyRewards {

/// A new week begins on Sunday, with no day claimed.
void CatchUp(Turn& turn);

Client::ClaimDailyRewardsResponse Claim(Turn& turn);

}  // namespace Vorlen::DevServer::DailyRewards
