#pragma once

#include "engine/base/Vector.h"

/// Randomness that depends on its arguments alone, so that scenery and pictures come out the same every time.
/// Values are from 0 up to 1.
namespace Vorlen::inline Engine::Noise {

float At(int x, int y, int seed);

/// Changes smoothly, by about its whole range over a distance of 1.
float Smooth(Vector2 point, int seed);

}  // namespace Vorlen::inline Engine::Noise
