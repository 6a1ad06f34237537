#pragma once

#include "engine/base/Enum.h"

namespace Vorlen::App {

/// What a program is for. A role has a build configuration and a first scene of its own: the built-in resources below
/// "Roles/<name>/" take the place of the client's.
VORLEN_ENUM(Role, uint8_t, Client, BattleBot, Validator, Replay);

/// Has the current world open the role's first scene in its next frame. Throws when the resources are missing.
void StartApplication(Role role);

/// The whole of a program without a screen. Answers its exit status; a signal to stop is no failure.
int RunHeadless(Role role, int argc, char** argv);

}  // namespace Vorlen::App
