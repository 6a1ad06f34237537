/*
 * Paints all specks side by side into one mask, a row of square cells in the order of the enum,
 * and draws quads that show one cell each. The painting and SpeckUv must agree on that order and
 * on the number of cells. The mask is painted on the first call of SpeckStyle and kept from then
 * on.
 */
#include "engine/render/Speck.h"

namespace Vorlen::inline Engine {
namespace {

constexpr int CellSize = 64;
// Must be no less than the number of specks. A cell without a speck stays clear, since Coverage
// falls through to 0.
constexpr int CellCount = 8;

/// Every speck is clear at its rim, so that none bleeds into its neighbour.
float Coverage(Speck speck, Vector2 point) {
    const auto within = [](float limit, float softness, float value) {
        // Full up to limit - softness and clear from limit on: a puff is full to 0.75 and gone at
        // 0.95.
        return 1 - glm::smoothstep(limit - softness, limit, value);
    };
    const float radius = glm::length(point);
    const float shortSide = std::min(std::abs(point.x), std::abs(point.y));
    const float longSide = std::max(std::abs(point.x), std::abs(point.y));
    switch (speck) {
        case Speck::Glow:
            return std::pow(within(0.97f, 0.97f, radius), 1.5f);
        case Speck::Puff:
            return within(0.95f, 0.2f, radius);
        case Speck::Chip:
            return within(0.9f, 0.1f, longSide);
        case Speck::Ring:
            // A disc with a soft hole, brightest at a radius of about 0.9.
            return within(0.97f, 0.06f, radius) * (1 - within(0.9f, 0.3f, radius));
        case Speck::Star:
            // The square roots pinch the diagonals: there the star ends at about 0.26, while along
            // the axes it reaches almost to the rim.
            return within(1, 0.35f, std::sqrt(shortSide) + std::sqrt(longSide) * 0.95f);
        case Speck::Cross:
            return within(0.9f, 0.1f, longSide) * within(0.35f, 0.1f, shortSide);
        case Speck::Shadow:
            return within(0.97f, 0.55f, radius);
    }
    return 0;
}

std::shared_ptr<const Texture> PaintSpecks() {
    auto texture = Texture::Mask("specks", CellSize * CellCount, CellSize);
    auto alpha = texture->EditAlpha().begin();
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            // Takes the middle of each pixel, so a cell runs evenly from -0.984 to 0.984.
            const Vector2 point = (Vector2(x % CellSize, y) + 0.5f) / (CellSize / 2.0f) - 1.0f;
            *alpha++ = Pixel::From(Color().WithAlpha(Coverage(Speck(x / CellSize), point))).a;
        }
    }
    return texture;
}

}  // namespace

DrawStyle SpeckStyle(bool additive) {
    static const std::shared_ptr<const Texture> texture = PaintSpecks();
    return {.texture = texture, .additive = additive};
}

Vector2 SpeckUv(Speck speck, Vector2 point) {
    // The middle of Ring, the speck with value 3, is at (3 + 0.5) / 8 = 0.4375 across.
    return {(float(speck) + point.x / 2 + 0.5f) / CellCount, point.y / 2 + 0.5f};
}

void AddSpeck(DrawList& list, const DrawStyle& style, Speck speck, Vector3 center, Vector3 halfWidth,
              Vector3 halfHeight, Color color) {
    const Pixel pixel = Pixel::From(color);
    const auto corner = [&](float x, float y) {
        // The half vectors reach from the centre to the sides, so the quad is twice as wide and
        // high as they are long.
        return DrawVertex{center + halfWidth * x + halfHeight * y, SpeckUv(speck, {x, y}), pixel};
    };
    list.AddQuad(style, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

}  // namespace Vorlen::inline Engine
