#pragma once

#include "engine/base/Vector.h"

union SDL_Event;

namespace Vorlen::inline Engine {

/// Hands one event of the window system to the input or to the world. The mouse is measured in points, of which the
/// window has `windowSize`; on a dense display these are fewer than its pixels.
void ReportEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace Vorlen::inline Engine
