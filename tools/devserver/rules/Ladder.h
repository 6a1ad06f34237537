#pragma once

#include "devserver/rules/Turn.h"

/// Rating, seasons and opponents. The other players are the rivals of the settings, with the sample forts.
namespace Vorlen::DevServer::Ladder {

using Rival = LocalServerSettings::Rival;

/// Refuses when there is none.
const Rival& RivalNamed(Turn& turn, const std::string& name);
Client::Enemy Describe(Turn& turn, const Rival& rival);
/// The part of a public profile that tells of the fort and the ladder.
Client::PublicProfile::Race DescribeRace(Turn& turn, const Client::PvpRating& rating, uint32_t power);
/// Nothing when the id is no rival's.
std::optional<Client::PublicProfile> RivalsProfile(Turn& turn, uint64_t id);

/// Ends the season when its time is up.
void CatchUp(Turn& turn);

/// Chooses the battle's rival and describes its defence.
void StartBattle(Turn& turn, messages::devserver::Battle& battle);
/// Puts the rival's fort and army into the answer.
void DescribeDefence(Turn& turn, const Rival& rival, Client::StartBattleResponse& answer);
void FinishBattle(Turn& turn, const messages::devserver::Battle& battle, bool won,
                  Client::FinishBattleResponse& answer);

Client::GetPvpEnemiesResponse Enemies(Turn& turn, const Client::GetPvpEnemiesRequest& request);
Client::LadderInfoResponse Standings(Turn& turn);
Client::GetPvpSeasonRewardResponse ClaimSeasonReward(Turn& turn);

}  // namespace Vorlen::DevServer::Ladder
