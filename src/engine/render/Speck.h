#pragma once

#include "engine/render/DrawList.h"

namespace Vorlen::inline Engine {

/// The small white pictures that particles, trails and shadows are made of. They share one texture.
VORLEN_ENUM(Speck, uint8_t, Glow, Puff, Chip, Ring, Star, Cross, Shadow);

DrawStyle SpeckStyle(bool additive);

/// The texture coordinate of a point of a speck, given from -1 to 1.
Vector2 SpeckUv(Speck speck, Vector2 point);

void AddSpeck(DrawList& list, const DrawStyle& style, Speck speck, Vector3 center, Vector3 halfWidth,
              Vector3 halfHeight, Color color);

}  // namespace Vorlen::inline Engine
