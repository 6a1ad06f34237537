/*
 * Converts hexagons between picture pixels, cube coordinates and positions on the map. Pixels go
 * through `RowShift`, positions through the pair of matrices. Results are built by `FromAxial`,
 * which derives `s` from the other two and so keeps the sum at 0.
 */
#include "meta/CampaignMap/HexCoord.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace Vorlen::Meta {

namespace {

namespace HexOrientation {
// Column by column.
const glm::mat2 flatTop{1.5f, 0.8660254f, 0, 1.7320508f};
// The inverse of `flatTop`. The two must change together, or clicks would miss the drawn hexagons.
const glm::mat2 flatTopInverted{0.6666667f, -0.33333334f, 0, 0.57735026f};
}  // namespace HexOrientation

HexCoord FromAxial(int q, int r) {
    return {q, r, -q - r};
}

// Gives 0, 1, 1, 2 for columns 0 to 3. Adding the odd bit keeps the division exact for negative
// columns too.
int RowShift(int col) {
    return (col + (col & 1)) / 2;
}

}  // namespace

// `MapImage` numbers the edges of its mesh in this order, so neither can change alone.
const std::array<HexCoord, 6> HexCoord::neighborOffsets{
    {{0, -1, 1}, {-1, 0, 1}, {-1, 1, 0}, {0, 1, -1}, {1, 0, -1}, {1, -1, 0}}};

// Column 3, row 5 gives q 3, r 5 - 2 = 3 and s -6; `ToOffset` adds the 2 back.
HexCoord HexCoord::FromOffset(int col, int row) {
    return FromAxial(col, row - RowShift(col));
}

Vector2Int HexCoord::ToOffset() const {
    return {q, r + RowShift(q)};
}

Vector2 HexCoord::ToPosition(Vector2 layoutOffset, float edgeSize) const {
    return HexOrientation::flatTop * Vector2(q, r) * edgeSize + layoutOffset;
}

HexCoord HexCoord::FromPosition(Vector2 position, Vector2 layoutOffset, float edgeSize) {
    return PixelToFlatHex(position - layoutOffset, edgeSize);
}

HexCoord HexCoord::PixelToFlatHex(Vector2 point, float size) {
    const Vector2 fractional = HexOrientation::flatTopInverted * point / size;
    return FromFractional(fractional.x, fractional.y);
}

HexCoord HexCoord::FromFractional(float q, float r) {
    return FromAxial(RoundToInt(q), RoundToInt(r));
}

HexCoord HexCoord::operator+(HexCoord other) const {
    return FromAxial(q + other.q, r + other.r);
}

std::string HexCoord::ToString() const {
    return Format("(q: {0}, r {1}, s {2})", q, r, s);
}

}  // namespace Vorlen::Meta
