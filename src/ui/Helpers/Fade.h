#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace Vorlen::UI {

/// One frame's step of an even fade, in game time.
inline void FadeTowards(CanvasGroup& group, float goal, float alphaPerSecond) {
    group.SetAlpha(MoveTowards(group.Alpha(), goal, alphaPerSecond * static_cast<float>(Time::Delta())));
}

}  // namespace Vorlen::UI
