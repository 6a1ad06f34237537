#pragma once

#include "engine/base/Event.h"

/// The game's pause. It outlives a restart.
namespace Vorlen::inline Core::TimeManager {

bool IsPaused();

/// Raises the event even when the flag stays as it was.
void SetPause(bool pause);

/// Stops game time while paused, and otherwise runs it at normal speed.
void SetTimeScale();

extern Event<bool> OnPauseStateUpdate;

}  // namespace Vorlen::inline Core::TimeManager
