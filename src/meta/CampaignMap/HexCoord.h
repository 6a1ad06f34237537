#pragma once

#include <array>
#include <string>

#include "engine/base/Vector.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::Meta {

/// A flat-topped hexagon of a grid, in cube coordinates, which add up to 0.
struct HexCoord {
    int q = 0;
    int r = 0;
    int s = 0;

    /// Below, lower left, upper left, above, upper right and lower right.
    static const std::array<HexCoord, 6> neighborOffsets;

    /// From a pixel of a map's picture. Odd columns lie half a hexagon lower.
    static HexCoord FromOffset(int col, int row);
    Vector2Int ToOffset() const;

    Vector2 ToPosition(Vector2 layoutOffset, float edgeSize) const;
    static HexCoord FromPosition(Vector2 position, Vector2 layoutOffset, float edgeSize);
    static HexCoord PixelToFlatHex(Vector2 point, float size);
    /// Rounds each on its own, so a point near a corner can fall to the hexagon next door.
    static HexCoord FromFractional(float q, float r);

    HexCoord operator+(HexCoord other) const;
    bool operator==(const HexCoord&) const = default;
    std::string ToString() const;
};

}  // namespace Vorlen::Meta
