#pragma once

#include "devserver/rules/Turn.h"

/// Quests of every type. A player holds each quest of the content whose start conditions are met.
namespace Vorlen::DevServer::Quests {

/// Something that the player has done. A task counts it when it is of that type and names no other unit or challenge.
struct Deed {
    std::string_view type;
    LinkToUnit unit = {};
    LinkToChallenge challenge = {};
    uint32_t count = 1;
};

void Count(Turn& turn, const Deed& deed);
/// Renews the daily quests, gives those that have become due, and measures the tasks that ask for a state.
void CatchUp(Turn& turn);
/// A quest of the player's asks for a victory in that challenge.
bool OffersChallenge(Turn& turn, const LinkToChallenge& challenge);

Client::GetQuestsResponse List(Turn& turn);
Client::ProgressQuestResponse Progress(Turn& turn, const Client::ProgressQuestRequest& request);
/// A quest that has been closed before gives nothing.
Client::CloseQuestResponse Close(Turn& turn, const Client::CloseQuestRequest& request);

}  // namespace Vorlen::DevServer::Quests
