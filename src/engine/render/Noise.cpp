/*
 * Hashes grid points into repeatable values, and blends them into smooth noise.
 */
#include "engine/render/Noise.h"

namespace Vorlen::inline Engine::Noise {

float At(int x, int y, int seed) {
    uint32_t bits = uint32_t(x) * 0x9e3779b1u + uint32_t(y) * 0x85ebca77u + uint32_t(seed) * 0xc2b2ae3du;
    for (const uint32_t factor : {0x7feb352du, 0x846ca68bu}) bits = (bits ^ bits >> 15) * factor;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(bits >> 8) / float(1 << 24);
}

float Smooth(Vector2 point, int seed) {
    const glm::ivec2 cell(glm::floor(point));
    // Rounding down keeps this right below zero: -0.5 lies in cell -1 with a share of 0.5.
    const Vector2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) { return Lerp(At(cell.x, y, seed), At(cell.x + 1, y, seed), share.x); };
    return Lerp(row(cell.y), row(cell.y + 1), share.y);
}

}  // namespace Vorlen::inline Engine::Noise
