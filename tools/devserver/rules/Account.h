#pragma once

#include "devserver/rules/Turn.h"

/// Who the player is: name, level and what others may see.
namespace Vorlen::DevServer::Account {

/// Gives a player who has only an id the starting profile.
void Found(Turn& turn);
/// Sessions are counted from 1.
std::string SessionId(const Player& player, uint32_t session);
Client::PublicProfile PublicProfileOf(Turn& turn);

Client::ChangeProfileResponse Change(Turn& turn, const Client::ChangeProfileRequest& request);
Client::UpUserLevelResponse LevelUp(Turn& turn);
Client::GetPersonalDataResponse PersonalData(Turn& turn);

}  // namespace Vorlen::DevServer::Account
