#pragma once

#include "devserver/rules/Turn.h"

/// The inbox: mail, and the logs of attacks on the player's fort.
namespace Vorlen::DevServer::Mail {

using BattleLog = Client::PostMessage::BattleLog;

/// Sends a new player the welcome mail and the log of the first attack; gives that attack's replay. The log's
/// `replay_url` is `replayPath`.
BattleRecord Welcome(Turn& turn, const std::string& replayPath);
/// Ends the chances of revenge whose time is up.
void CatchUp(Turn& turn);
/// Refuses when there is none.
BattleLog& LogById(Turn& turn, uint64_t id);

/// A mail that has been opened before gives nothing.
Client::OpenMailResponse Open(Turn& turn, const Client::OpenMailRequest& request);

}  // namespace Vorlen::DevServer::Mail
