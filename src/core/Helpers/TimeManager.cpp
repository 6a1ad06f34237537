/*
 * Holds the pause flag and applies it to the engine's time scale. Both are set before the event is
 * raised, so listeners already see the new state.
 */
#include "core/Helpers/TimeManager.h"

#include "engine/base/Time.h"

namespace Vorlen::inline Core::TimeManager {

namespace {

bool paused = false;

}  // namespace

Event<bool> OnPauseStateUpdate;

bool IsPaused() {
    return paused;
}

void SetPause(bool pause) {
    paused = pause;
    SetTimeScale();
    OnPauseStateUpdate.Raise(pause);
}

void SetTimeScale() {
    Time::SetScale(paused ? 0 : 1);
}

}  // namespace Vorlen::inline Core::TimeManager
