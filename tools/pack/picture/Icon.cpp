/*
 * Draws a named glyph of the icon font as a white square texture whose alpha is the glyph's
 * coverage.
 */
#include "pack/picture/Icon.h"

#include "engine/canvas/Text/Font.h"

namespace Vorlen::Pack {

std::optional<Texture> PaintIcon(std::string_view path) {
    constexpr std::string_view folder = "Icons/";
    constexpr int side = 128;
    if (!path.starts_with(folder)) return std::nullopt;
    const std::string name(path.substr(folder.size()));
    const uint32_t glyph = Font::Icons().GlyphNamed(name);
    if (glyph == 0) return std::nullopt;

    const GlyphPicture picture = Font::Icons().Rasterize(glyph, side, 0);
    const glm::ivec2 shown = glm::min(picture.size, side);
    // Centres the glyph: one of 100 by 60 pixels starts at (14, 34). One larger than the square
    // loses its far edges.
    const glm::ivec2 corner = (side - shown) / 2;
    Texture texture(name, side, side);
    const std::span<Pixel> pixels = texture.EditPixels();
    // White where it is clear too, so that scaling leaves no dark rim.
    std::ranges::fill(pixels, Pixel{255, 255, 255, 0});
    for (int y = 0; y < shown.y; ++y) {
        for (int x = 0; x < shown.x; ++x) {
            // Rows of the coverage are as long as the uncut glyph, so the step is `picture.size.x`
            // and not `shown.x`.
            pixels[(corner.y + y) * side + corner.x + x].a = picture.coverage[y * picture.size.x + x];
        }
    }
    return texture;
}

}  // namespace Vorlen::Pack
