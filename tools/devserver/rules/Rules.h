#pragma once

#include "devserver/rules/Turn.h"

/// The way into the rules of every topic.
namespace Vorlen::DevServer::Rules {

/// Brings the profile in line with the time and with itself. It runs before and after each request.
void CatchUp(Turn& turn);
/// Carries out a request that concerns one player alone, and sets the answer's body. Throws `Refusal`.
void Answer(Turn& turn, const Client::ToServer& request, Client::ToClient& answer);
/// The parts and list entries of `after` that differ from `before`.
Client::Profile Changes(const Client::Profile& before, const Client::Profile& after);

}  // namespace Vorlen::DevServer::Rules
