#pragma once

#include "engine/base/Vector.h"

/// The generator for looks and sounds, on the main thread. Nothing that decides a battle may draw from it.
namespace Vorlen::inline Engine::Random {

void Seed(uint32_t seed);

/// From 0 up to 1.
float Value();
float Range(float min, float max);
/// `max` is left out; `min` when there is nothing between them.
int Range(int min, int max);
Vector3 InsideUnitSphere();

}  // namespace Vorlen::inline Engine::Random
