#pragma once

#include "engine/base/Time.h"
#include "engine/scene/Routine.h"

namespace Vorlen::UI {

/// Calls `step` in each frame of that many real seconds with the share that has passed, from 0 to exactly 1.
template <class Step>
Routine Tween(float seconds, Step step) {
    for (double elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        step(static_cast<float>(elapsed / seconds));
        co_await NextFrame();
    }
    step(1.0f);
}

}  // namespace Vorlen::UI
